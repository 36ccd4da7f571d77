// The password dialog in its three modes, driven offscreen.
#include "CryptModule.h"
#include "Dialogs.h"
#include "MessageBox.h"
#include "PswDlg.h"
#include "SabirBasic.h"
#include "TestProgram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

PswDlg& dlg()
{
    return PswDlg::Instance();
}

QLineEdit* field(const char* name)
{
    return dlg().findChild<QLineEdit*>(name);
}

QPushButton* button(const char* name)
{
    return dlg().findChild<QPushButton*>(name);
}

QLabel* label(const char* name)
{
    return dlg().findChild<QLabel*>(name);
}

// Presses a button as a user can: only when it is shown and enabled.
bool press(const char* name)
{
    QPushButton* b = button(name);
    if (!b->isVisibleTo(&dlg()) || !b->isEnabled())
        return false;
    b->click();
    return true;
}

void prepare(int mode, bool needed, const QString& expected = QString())
{
    dlg().IsOk = false;
    dlg().setWindowTitle(mode == PswDlg::AskMode ? CryptModule::state().StrPswRequest
                                                 : CryptModule::state().StrPswTitle);
    dlg().Mode = mode;
    dlg().PassWordNeeded = needed;
    dlg().ThePsw = expected;
    dlg().Init();
    dlg().SilentMode = true;
}

} // namespace

class TestPswDlg : public QObject {
    Q_OBJECT
    TestProgram* program = nullptr;

private slots:
    // A request for a held password answers it (letter case aside) and leaves no clear copy of the
    // held or the typed password in the dialog.
    void askLeavesNoClearCopy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << "Tulipe" << true;
        QTest::newRow("cancelled") << "" << false;
    }
    void askLeavesNoClearCopy()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        TestProgram program;
        MessageBoxes::Script boxes;
        ModalDialogs::Script dialogs;
        dialogs.actions << [typed](QDialog& d) {
            d.findChild<QLineEdit*>("EFPsw")->setText(typed);
            d.findChild<QPushButton*>(typed.isEmpty() ? "PBCancel" : "PBPswOk")->click();
        };
        const std::optional<QString> answer =
            PswDlg::Ask({PswDlg::AskMode, "Password request", true, "tulipe", QString("Anna Dupont")});
        QCOMPARE(answer.has_value(), accepted);
        if (accepted)
            QCOMPARE(*answer, QString("tulipe"));
        QVERIFY(dlg().ThePsw.isEmpty());
        QVERIFY(dlg().PassWord.isEmpty());
        QVERIFY(field("EFPsw")->text().isEmpty());
        ResetAll();
    }

    void init()
    {
        ResetAll();
        program = new TestProgram;
        ApplyLangage(0);
    }
    void cleanup()
    {
        ResetAll();
        delete program;
    }

    void layoutAndDefaults()
    {
        QCOMPARE(dlg().size(), QSize(664, 181));
        QCOMPARE(button("PBPswOk")->geometry(), QRect(564, 14, 80, 20));
        QVERIFY(!button("PBCancel")->isDefault() && !button("PBCancel")->autoDefault());
        QCOMPARE(button("PBPswOk")->text(), QString("Ok"));
        QCOMPARE(button("PBCancel")->text(), QString("Cancel"));
    }

    void askWithoutCheckAcceptsWhatIsTyped()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::AskMode, false, "held");
        QVERIFY(!button("PBPswOk")->isEnabled());
        field("EFPsw")->setText("x");
        QVERIFY(press("PBPswOk"));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("x"));
        QVERIFY(boxes.shown.isEmpty());
    }

    void askWithCheck()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::AskMode, true, "Secret");
        for (int attempt = 0; attempt < 4; ++attempt) {
            field("EFPsw")->setText("wrong");
            QVERIFY(press("PBPswOk"));
            QVERIFY(!dlg().IsOk);
            QVERIFY(field("EFPsw")->text().isEmpty());
        }
        QCOMPARE(boxes.shown.size(), 4);
        QCOMPARE(boxes.shown[0].text, QString("Invalid password !"));
        QCOMPARE(boxes.shown[0].flags, 48);
        QCOMPARE(boxes.shown[0].title, QString("Error"));

        field("EFPsw")->setText("sECRET");
        QVERIFY(press("PBPswOk"));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("Secret"));
    }

    void defineConfirmsIgnoringCase()
    {
        prepare(PswDlg::DefineMode, true);
        QVERIFY(!dlg().PassWordDefined);
        field("EFPsw")->setText("Tulipe");
        QVERIFY(press("PBPswOk"));
        QVERIFY(field("EFPswConfirm")->isVisibleTo(&dlg()));
        QCOMPARE(field("EFPswConfirm")->y(), 54);
        QVERIFY(!button("PBPswOk")->isEnabled());
        QVERIFY(button("PBPswOkConfirm")->isDefault());
        field("EFPswConfirm")->setText("tulipe");
        QVERIFY(press("PBPswOkConfirm"));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("Tulipe"));
    }

    void defineMismatchKeepsTheFirstEntry()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::DefineMode, true);
        field("EFPsw")->setText("Tulipe");
        QVERIFY(press("PBPswOk"));
        QVERIFY(press("PBPswOkConfirm"));
        QVERIFY(!dlg().IsOk);
        QCOMPARE(boxes.beeps, 1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QString("The two passwords don't match !"));
        QCOMPARE(field("EFPsw")->text(), QString("Tulipe"));
        QVERIFY(!button("PBPswOk")->isVisibleTo(&dlg()));
        QVERIFY(field("EFPswConfirm")->text().isEmpty());
        QVERIFY(button("PBPswOkConfirm")->isEnabled());

        // Cancel afterwards answers no password and leaves ThePsw alone.
        dlg().ThePsw = "before";
        QVERIFY(press("PBCancel"));
        QVERIFY(!dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("before"));
    }

    void editingTheFirstEntryReopensItsButton()
    {
        prepare(PswDlg::DefineMode, true);
        field("EFPsw")->setText("abc");
        QVERIFY(press("PBPswOk"));
        field("EFPsw")->setText("abcd");
        QVERIFY(press("PBPswOk"));
        QVERIFY(field("EFPswConfirm")->text().isEmpty());
        field("EFPswConfirm")->setText("ABCD");
        QVERIFY(press("PBPswOkConfirm"));
        QCOMPARE(dlg().ThePsw, QString("abcd"));
    }

    void anEmptyPasswordIsNeverAccepted()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::DefineMode, true);
        field("EFPsw")->setText("abc");
        QVERIFY(press("PBPswOk"));
        field("EFPsw")->clear();
        QVERIFY(press("PBPswOkConfirm"));
        QVERIFY(!dlg().IsOk);
        QCOMPARE(boxes.beeps, 1);
        QVERIFY(!field("EFPswConfirm")->isVisibleTo(&dlg()));
        QVERIFY(!press("PBPswOk"));
    }

    void changeMode()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::ChangeMode, true, "old");
        QVERIFY(!field("EFPsw")->isVisibleTo(&dlg()));
        QCOMPARE(field("EFPswOld")->y(), 14);
        QVERIFY(press("PBPswOkOld"));  // enabled at once; empty compares like any text
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.beeps, 1);
        QVERIFY(field("EFPswOld")->text().isEmpty());

        field("EFPswOld")->setText("OLD");
        QVERIFY(press("PBPswOkOld"));
        QCOMPARE(dlg().Mode, int(PswDlg::DefineMode));
        QVERIFY(!dlg().PassWordDefined);
        QCOMPARE(label("STPswEnter")->text(), QString("Enter your new password"));
        QVERIFY(!field("EFPswOld")->isVisibleTo(&dlg()));

        field("EFPsw")->setText("new");
        QVERIFY(press("PBPswOk"));
        field("EFPswConfirm")->setText("new");
        QVERIFY(press("PBPswOkConfirm"));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("new"));
    }

    void passwordRowComesBackAfterAChangeModeUse()
    {
        prepare(PswDlg::ChangeMode, true, "old");
        QVERIFY(press("PBCancel"));
        prepare(PswDlg::AskMode, false);
        QVERIFY(field("EFPsw")->isVisibleTo(&dlg()));
        QVERIFY(label("STPswEnter")->isVisibleTo(&dlg()));
        QCOMPARE(label("STPswEnter")->text(), QString("Enter your password"));
    }

    void showHide()
    {
        prepare(PswDlg::DefineMode, true);
        QVERIFY(press("PBShowHide"));
        for (const char* name : {"EFPsw", "EFPswConfirm", "EFPswOld"})
            QCOMPARE(field(name)->echoMode(), QLineEdit::Normal);
        QCOMPARE(button("PBShowHide")->text(), QString("Hide passord"));
        QVERIFY(press("PBShowHide"));
        QCOMPARE(field("EFPswOld")->echoMode(), QLineEdit::Password);
        QCOMPARE(button("PBShowHide")->text(), QString("Show password"));
        QVERIFY(press("PBShowHide"));
        dlg().Init();
        QCOMPARE(field("EFPsw")->echoMode(), QLineEdit::Password);
    }

    void successBoxesWhenNotSilent()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::AskMode, true, "a");
        dlg().SilentMode = false;
        field("EFPsw")->setText("a");
        QVERIFY(press("PBPswOk"));
        prepare(PswDlg::DefineMode, true);
        dlg().SilentMode = false;
        field("EFPsw")->setText("b");
        QVERIFY(press("PBPswOk"));
        field("EFPswConfirm")->setText("b");
        QVERIFY(press("PBPswOkConfirm"));
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[0].text, QString("This password is correct !"));
        QCOMPARE(boxes.shown[0].title, QString("Ok"));
        QCOMPARE(boxes.shown[1].text, QString("Your password is confirmed !"));
        QCOMPARE(boxes.shown[1].title, QString("This password is correct !"));
        QCOMPARE(boxes.shown[1].flags, 64);
    }

    void fileLine()
    {
        prepare(PswDlg::AskMode, false);
        dlg().ShowFileName("CM1.orv", true);
        QLabel* line = label("STForFile");
        QVERIFY(line->isVisibleTo(&dlg()));
        QCOMPARE(line->text(), QString("File requesting a password : CM1.orv"));
        QCOMPARE(line->geometry(), QRect(20, 35 + (109 - 35 - 20) / 2, 624, 20));
        dlg().ShowFileName("other", false);
        QVERIFY(!line->isVisibleTo(&dlg()));
        QCOMPARE(line->text(), QString("File requesting a password : CM1.orv"));
        dlg().ShowFileName("CE2.orv", true);
        QCOMPARE(line->text(), QString("File requesting a password : CE2.orv"));
    }

    void unknownLanguageSetsOnlyTheCancelCaption()
    {
        ApplyLangage(1);
        SabirBasic::state().StrCancel = "Fermer";
        SabirBasic::state().Langage = 3;
        dlg().SetPswLangage();
        QCOMPARE(button("PBCancel")->text(), QString("Fermer"));
        QCOMPARE(dlg().StrShowPsw, QString("Afficher le mot de passe"));
        QCOMPARE(label("STPswOld")->text(), QString("Tapez l'ancien mot de passe"));
    }

    void modalShowEndsOnlyByOkOrCancel()
    {
        prepare(PswDlg::AskMode, false);
        dlg().IsOk = true;  // a stale answer from an earlier use
        QTimer::singleShot(0, this, [] {
            QTest::keyClick(&dlg(), Qt::Key_Escape);
            QVERIFY(dlg().isVisible());
            dlg().close();
        });
        dlg().ShowModal();
        QVERIFY(!dlg().isVisible());
        QVERIFY(!dlg().IsOk);

        prepare(PswDlg::AskMode, false);
        QTimer::singleShot(0, this, [] {
            QTest::keyClicks(field("EFPsw"), "abc");
            QTest::keyClick(field("EFPsw"), Qt::Key_Return);
        });
        dlg().ShowModal();
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("abc"));
    }

    void snapshots()
    {
        const char* names[] = {"en", "fr", "de"};
        for (int lang = 0; lang < 3; ++lang) {
            ApplyLangage(lang);
            prepare(PswDlg::AskMode, false);
            dlg().setWindowTitle(CryptModule::state().StrPswRequest);
            dlg().ShowFileName("CM1-2026.orv", true);
            Snapshot(&dlg(), QString("PswDlg-ask-%1").arg(names[lang]));
            dlg().ShowFileName("", false);
            prepare(PswDlg::DefineMode, true);
            field("EFPsw")->setText("tulipe");
            press("PBPswOk");
            press("PBShowHide");
            field("EFPswConfirm")->setText("tulip");
            Snapshot(&dlg(), QString("PswDlg-define-%1").arg(names[lang]));
            prepare(PswDlg::ChangeMode, true, "x");
            Snapshot(&dlg(), QString("PswDlg-change-%1").arg(names[lang]));
        }
    }
};

QTEST_MAIN(TestPswDlg)
#include "tst_pswdlg.moc"
