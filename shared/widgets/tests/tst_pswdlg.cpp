// The password dialog in its three modes, driven offscreen.
#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WholeTexts.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"
#include "widgets/PswDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Every test drives this one shared instance, so mode, typed text and IsOk left by one use carry
// into the next unless prepare or init sets them again.
PswDlg& dlg() { return PswDlg::Instance(); }

// How long a window may take to become active on a busy machine before the
// test gives up on it: a wait, not a bound the test checks.
constexpr int kPatience = 60000;

// Presses a button as a user can: only when it is shown and enabled.
bool press(QPushButton* b)
{
    // Visibility is taken relative to the dialog, which most tests never show on screen, so a
    // button hidden by the current mode counts as unreachable. Returning false instead of clicking
    // lets tests assert that a button is out of reach: anEmptyPasswordIsNeverAccepted expects
    // press on the disabled OK button to fail.
    if (!b->isVisibleTo(&dlg()) || !b->isEnabled())
        return false;
    // The click runs the dialog's handler before press returns, so a test can check IsOk, ThePsw
    // and the fields on the next line.
    b->click();
    return true;
}

// Puts the dialog in the state a caller leaves it in before showing it. The request title is used
// only in AskMode, and the general password title otherwise. Mode, the check flag and the held
// password are assigned before Init(), and the tests then expect the rows of that mode: changeMode
// finds the password row hidden, and passwordRowComesBackAfterAChangeModeUse finds it shown again.
void prepare(int mode, bool needed, const QString& expected = QString())
{
    dlg().IsOk = false;
    dlg().setWindowTitle(mode == PswDlg::AskMode ? CryptModule::state().StrPswRequest
                                                 : CryptModule::state().StrPswTitle);
    dlg().Mode = mode;
    dlg().PassWordNeeded = needed;
    dlg().ThePsw = expected;
    dlg().Init();
    // Set after Init(), so each test starts silent whatever Init leaves there.
    // successBoxesWhenNotSilent clears it after prepare to see the success boxes.
    dlg().SilentMode = true;
}

} // namespace

// Each test starts from ResetAll and a new TestProgram with language 0, so the expected captions
// are the English ones unless a test applies another language itself.
class TestPswDlg : public QObject {
    Q_OBJECT
    TestProgram* program = nullptr;

private slots:
    // A request for a held password answers it (letter case aside) and leaves no clear copy of the
    // held or the typed password in the dialog.
    void askLeavesNoClearCopy_data()
    {
        // The accepted row types "Tulipe" but expects the held "tulipe" back: the check ignores
        // letter case, and the answer is the held spelling, not the typed one.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << "Tulipe" << true;
        // An empty text makes the scripted action click Cancel instead of OK, so Ask returns no
        // value.
        QTest::newRow("cancelled") << "" << false;
    }
    void askLeavesNoClearCopy()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // Collects the message boxes raised while it lives, with their text, title and flags in
        // shown and their count in beeps, so that other tests can check them.
        MessageBoxes::Script boxes;
        ModalDialogs::Script dialogs;
        // Ask blocks until the dialog closes, so this action, run on the dialog once it is shown
        // modally, is what fills the field and ends it.
        dialogs.actions << [typed](QDialog& d) {
            auto& dlg = static_cast<PswDlg&>(d);
            dlg.EFPsw->setText(typed);
            (typed.isEmpty() ? dlg.PBCancel : dlg.PBPswOk)->click();
        };
        // The request gives the mode, the title, whether the typed text must match, the held
        // password and a name. The answer has a value only when OK ends the dialog.
        const std::optional<QString> answer = PswDlg::Ask(
            {PswDlg::AskMode, "Password request", true, "tulipe", QString("Anna Dupont")});
        QCOMPARE(answer.has_value(), accepted);
        if (accepted)
            QCOMPARE(*answer, QString("tulipe"));
        // Checked on both rows: after Ask, neither the held nor the typed password stays in the
        // dialog's fields or its edit line, so the answer lives only in the returned optional.
        QVERIFY(dlg().ThePsw.isEmpty());
        QVERIFY(dlg().PassWord.isEmpty());
        QVERIFY(dlg().EFPsw->text().isEmpty());
    }

    // ResetAll comes before the program is built, and the language is applied only once that
    // program exists. cleanup resets again before deleting the program, so no state reaches the
    // next test.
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
        // These are fixed pixel values. Changing the dialog's layout constants means changing
        // these expectations and the snapshots below.
        QCOMPARE(dlg().size(), QSize(664, 181));
        QCOMPARE(dlg().PBPswOk->geometry(), QRect(564, 14, 80, 20));
        // Cancel is neither default nor auto-default, so Return in a field never cancels;
        // modalShowEndsOnlyByOkOrCancel depends on Return accepting.
        QVERIFY(!dlg().PBCancel->isDefault() && !dlg().PBCancel->autoDefault());
        QCOMPARE(dlg().PBPswOk->text(), QString("Ok"));
        QCOMPARE(dlg().PBCancel->text(), QString("Cancel"));
    }

    void askWithoutCheckAcceptsWhatIsTyped()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::AskMode, false, "held");
        // Without a check, OK stays disabled while the field is empty. Once text is typed, any
        // text is accepted and replaces the held "held" in ThePsw, with no message box.
        QVERIFY(!dlg().PBPswOk->isEnabled());
        dlg().EFPsw->setText("x");
        QVERIFY(press(dlg().PBPswOk));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("x"));
        QVERIFY(boxes.shown.isEmpty());
    }

    void askWithCheck()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::AskMode, true, "Secret");
        // Each of the four wrong tries raises a caution box titled "Error" and clears the field.
        // Nothing limits the number of tries, so the fifth one can still succeed.
        for (int attempt = 0; attempt < 4; ++attempt) {
            dlg().EFPsw->setText("wrong");
            QVERIFY(press(dlg().PBPswOk));
            QVERIFY(!dlg().IsOk);
            QVERIFY(dlg().EFPsw->text().isEmpty());
        }
        QCOMPARE(boxes.shown.size(), 4);
        QCOMPARE(boxes.shown[0].text, QString("Invalid password !"));
        QCOMPARE(boxes.shown[0].flags, MessageBoxes::kCautionOk);
        QCOMPARE(boxes.shown[0].title, QString("Error"));

        // "sECRET" matches the held "Secret" because the check ignores letter case, and ThePsw
        // keeps the held spelling.
        dlg().EFPsw->setText("sECRET");
        QVERIFY(press(dlg().PBPswOk));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("Secret"));
    }

    void defineConfirmsIgnoringCase()
    {
        // After the first OK, the confirmation row appears at y 54, the first OK is disabled and
        // the confirm button becomes the default, so Return confirms. "tulipe" confirms "Tulipe"
        // ignoring case, and ThePsw takes the first entry's spelling.
        prepare(PswDlg::DefineMode, true);
        QVERIFY(!dlg().PassWordDefined);
        dlg().EFPsw->setText("Tulipe");
        QVERIFY(press(dlg().PBPswOk));
        QVERIFY(dlg().EFPswConfirm->isVisibleTo(&dlg()));
        QCOMPARE(dlg().EFPswConfirm->y(), 54);
        QVERIFY(!dlg().PBPswOk->isEnabled());
        QVERIFY(dlg().PBPswOkConfirm->isDefault());
        dlg().EFPswConfirm->setText("tulipe");
        QVERIFY(press(dlg().PBPswOkConfirm));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("Tulipe"));
    }

    void defineMismatchKeepsTheFirstEntry()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::DefineMode, true);
        dlg().EFPsw->setText("Tulipe");
        QVERIFY(press(dlg().PBPswOk));
        // Confirming with an empty confirmation field is a mismatch: one beep and one box. The
        // first entry stays with its OK button hidden, and only the confirmation is cleared for
        // another try.
        QVERIFY(press(dlg().PBPswOkConfirm));
        QVERIFY(!dlg().IsOk);
        QCOMPARE(boxes.beeps, 1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QString("The two passwords don't match !"));
        QCOMPARE(dlg().EFPsw->text(), QString("Tulipe"));
        QVERIFY(!dlg().PBPswOk->isVisibleTo(&dlg()));
        QVERIFY(dlg().EFPswConfirm->text().isEmpty());
        QVERIFY(dlg().PBPswOkConfirm->isEnabled());

        // Cancel afterwards answers no password and leaves ThePsw alone.
        dlg().ThePsw = "before";
        // ThePsw is preset to "before" so that any write by Cancel would show; Cancel leaves it
        // alone and IsOk false.
        QVERIFY(press(dlg().PBCancel));
        QVERIFY(!dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("before"));
    }

    void editingTheFirstEntryReopensItsButton()
    {
        prepare(PswDlg::DefineMode, true);
        dlg().EFPsw->setText("abc");
        QVERIFY(press(dlg().PBPswOk));
        dlg().EFPsw->setText("abcd");
        // After editing the first entry, pressing OK again has to succeed: it takes "abcd" as the
        // new first entry and clears the confirmation, which "ABCD" then confirms ignoring case.
        QVERIFY(press(dlg().PBPswOk));
        QVERIFY(dlg().EFPswConfirm->text().isEmpty());
        dlg().EFPswConfirm->setText("ABCD");
        QVERIFY(press(dlg().PBPswOkConfirm));
        QCOMPARE(dlg().ThePsw, QString("abcd"));
    }

    void anEmptyPasswordIsNeverAccepted()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::DefineMode, true);
        dlg().EFPsw->setText("abc");
        QVERIFY(press(dlg().PBPswOk));
        dlg().EFPsw->clear();
        // Emptying the first entry while confirming and then confirming is refused with one beep.
        // The dialog goes back to the first step, with the confirmation row hidden and OK disabled
        // because the field is empty.
        QVERIFY(press(dlg().PBPswOkConfirm));
        QVERIFY(!dlg().IsOk);
        QCOMPARE(boxes.beeps, 1);
        QVERIFY(!dlg().EFPswConfirm->isVisibleTo(&dlg()));
        QVERIFY(!press(dlg().PBPswOk));
    }

    void changeMode()
    {
        MessageBoxes::Script boxes;
        prepare(PswDlg::ChangeMode, true, "old");
        // ChangeMode shows only the old-password row, at y 14, and hides the new-password row.
        QVERIFY(!dlg().EFPsw->isVisibleTo(&dlg()));
        QCOMPARE(dlg().EFPswOld->y(), 14);
        QVERIFY(press(dlg().PBPswOkOld)); // enabled at once; empty compares like any text
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.beeps, 1);
        QVERIFY(dlg().EFPswOld->text().isEmpty());

        // "OLD" matches the held "old" ignoring case. This switches the dialog to DefineMode with
        // nothing defined yet, the new-password caption and the old row hidden; from there it runs
        // like defineConfirmsIgnoringCase.
        dlg().EFPswOld->setText("OLD");
        QVERIFY(press(dlg().PBPswOkOld));
        QCOMPARE(dlg().Mode, int(PswDlg::DefineMode));
        QVERIFY(!dlg().PassWordDefined);
        QCOMPARE(dlg().STPswEnter->text(), QString("Enter your new password"));
        QVERIFY(!dlg().EFPswOld->isVisibleTo(&dlg()));

        dlg().EFPsw->setText("new");
        QVERIFY(press(dlg().PBPswOk));
        dlg().EFPswConfirm->setText("new");
        QVERIFY(press(dlg().PBPswOkConfirm));
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("new"));
    }

    void passwordRowComesBackAfterAChangeModeUse()
    {
        prepare(PswDlg::ChangeMode, true, "old");
        QVERIFY(press(dlg().PBCancel));
        // ChangeMode hid the password row and its caption; preparing AskMode afterwards has to
        // show them again with the AskMode caption.
        prepare(PswDlg::AskMode, false);
        QVERIFY(dlg().EFPsw->isVisibleTo(&dlg()));
        QVERIFY(dlg().STPswEnter->isVisibleTo(&dlg()));
        QCOMPARE(dlg().STPswEnter->text(), QString("Enter your password"));
    }

    void showHide()
    {
        prepare(PswDlg::DefineMode, true);
        // One button toggles the echo mode of all three fields and its own caption at once.
        QVERIFY(press(dlg().PBShowHide));
        for (const QLineEdit* field : {dlg().EFPsw, dlg().EFPswConfirm, dlg().EFPswOld})
            QCOMPARE(field->echoMode(), QLineEdit::Normal);
        QCOMPARE(dlg().PBShowHide->text(), QString("Hide passord"));
        QVERIFY(press(dlg().PBShowHide));
        QCOMPARE(dlg().EFPswOld->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg().PBShowHide->text(), QString("Show password"));
        // The passwords are left shown on purpose, so that Init() can be seen to hide them again
        // for the next use.
        QVERIFY(press(dlg().PBShowHide));
        dlg().Init();
        QCOMPARE(dlg().EFPsw->echoMode(), QLineEdit::Password);
    }

    void successBoxesWhenNotSilent()
    {
        MessageBoxes::Script boxes;
        // SilentMode is cleared after each prepare, since prepare sets it again. One script
        // records both the correct-password box of the ask and the information box of the
        // confirmed definition, whose title reuses the ask box's text.
        prepare(PswDlg::AskMode, true, "a");
        dlg().SilentMode = false;
        dlg().EFPsw->setText("a");
        QVERIFY(press(dlg().PBPswOk));
        prepare(PswDlg::DefineMode, true);
        dlg().SilentMode = false;
        dlg().EFPsw->setText("b");
        QVERIFY(press(dlg().PBPswOk));
        dlg().EFPswConfirm->setText("b");
        QVERIFY(press(dlg().PBPswOkConfirm));
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[0].text, QString("This password is correct !"));
        QCOMPARE(boxes.shown[0].title, QString("Ok"));
        QCOMPARE(boxes.shown[1].text, QString("Your password is confirmed !"));
        QCOMPARE(boxes.shown[1].title, QString("This password is correct !"));
        QCOMPARE(boxes.shown[1].flags, MessageBoxes::kInformationOk);
    }

    void fileLine()
    {
        prepare(PswDlg::AskMode, false);
        // The file line centres a 20-pixel row between y 35 and 109: 35 + (109 − 35 − 20) / 2 = 35
        // + 27 = 62.
        dlg().ShowFileName("CM1.orv", true);
        QLabel* line = dlg().STForFile;
        QVERIFY(line->isVisibleTo(&dlg()));
        QCOMPARE(line->text(), QString("File requesting a password : CM1.orv"));
        QCOMPARE(line->geometry(), QRect(20, 35 + (109 - 35 - 20) / 2, 624, 20));
        // Hiding the line keeps its old text; only a later call that shows it replaces the name.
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
        // A language past the last known one makes SetPswLangage set only the Cancel caption from
        // StrCancel. The other strings keep the French ones applied just before.
        SabirBasic::state().Langage = Langages::Count;
        dlg().SetPswLangage();
        QCOMPARE(dlg().PBCancel->text(), QString("Fermer"));
        QCOMPARE(dlg().StrShowPsw, QString("Afficher le mot de passe"));
        QCOMPARE(dlg().STPswOld->text(), QString("Tapez l'ancien mot de passe"));
    }

    void modalShowEndsOnlyByOkOrCancel()
    {
        prepare(PswDlg::AskMode, false);
        dlg().IsOk = true; // a stale answer from an earlier use
        // The zero-delay timer runs once ShowModal has started its loop. Escape leaves the dialog
        // open; only close() ends it, and that ending leaves IsOk false despite the stale true.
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
            QTest::keyClicks(dlg().EFPsw, "abc");
            // Return in the field goes to OK as the default button, so ShowModal returns accepted
            // with the typed text.
            QTest::keyClick(dlg().EFPsw, Qt::Key_Return);
        });
        dlg().ShowModal();
        QVERIFY(dlg().IsOk);
        QCOMPARE(dlg().ThePsw, QString("abc"));
    }

    // A pupil defining his password types it, Return, types the confirmation,
    // goes to another window and comes back: the dialog is as he left it,
    // the focus in the confirmation, and Return confirms. The real dialog,
    // driven by the keyboard alone, as the toolkit activates its windows.
    void returnConfirmsOnceActiveAgain()
    {
        QWidget other;
        other.setWindowTitle("Another window");
        other.resize(200, 100);
        // These flags are set inside the timer lambda and checked after Ask returns, because a
        // failed QVERIFY there would leave only the lambda, not the test.
        bool active = false, leftActive = false, backActive = false;
        QWidget* focusBack = nullptr;
        QTimer::singleShot(0, this, [&] {
            // Keys go where the focus is, as a keyboard's do.
            const auto type = [](const QString& text) {
                if (QWidget* field = QApplication::focusWidget())
                    QTest::keyClicks(field, text);
            };
            const auto pressReturn = [] {
                if (QWidget* field = QApplication::focusWidget())
                    QTest::keyClick(field, Qt::Key_Return);
            };
            // Keys are sent to whichever widget has focus, so the dialog must be active first.
            // Return after "Tulipe" takes the first entry and moves on to the confirmation, where
            // "tulipe" is then typed.
            active = QTest::qWaitForWindowActive(&dlg(), kPatience);
            type("Tulipe");
            pressReturn();
            type("tulipe");
            other.show();
            other.activateWindow();
            leftActive = QTest::qWaitForWindowActive(&other, kPatience);
            dlg().activateWindow();
            backActive = QTest::qWaitForWindowActive(&dlg(), kPatience);
            // Taken right after the dialog is active again; it has to be the confirmation field,
            // not the first entry or a button.
            focusBack = QApplication::focusWidget();
            pressReturn();
            // Not confirmed: ended here, so that the test fails rather than waits.
            if (dlg().isVisible())
                dlg().PBCancel->click();
        });
        // DefineMode with no held password and no name; the expected answer is the first entry's
        // spelling, "Tulipe".
        const std::optional<QString> answer = PswDlg::Ask(
            {PswDlg::DefineMode, CryptModule::state().StrPswTitle, true, QString(), std::nullopt});
        // Activation is checked first, so a window that never became active shows up as an
        // activation failure rather than a wrong answer.
        QVERIFY(active && leftActive && backActive);
        QCOMPARE(focusBack, dlg().EFPswConfirm);
        QCOMPARE(answer, std::optional<QString>("Tulipe"));
    }

    // The dialog in each language and mode as it shows: asking a file's
    // password (nothing typed yet), defining one (the first entry taken and
    // the passwords shown, the confirmation under way) and changing one (the
    // old password asked first); its texts read whole.
    void snapshots_data()
    {
        // Order of texts: 0 ask title, 1 define title, 2 enter caption, 3 confirm caption, 4
        // old-password caption, 5 show caption, 6 hide caption, 7 Cancel caption.
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << 0 << QStringList{"Password request",       "New password",
                                                "Enter your password",    "Confirm your password",
                                                "Enter the old password", "Show password",
                                                "Hide passord",           "Cancel"};
        QTest::newRow("fr") << 1 << QStringList{"Demande de mot de passe",     "Nouveau mot de passe",
                                                "Tapez votre mot de passe",    "Confirmez votre mot de passe",
                                                "Tapez l'ancien mot de passe", "Afficher le mot de passe",
                                                "Cacher le mot de passe",      "Annuler"};
        QTest::newRow("de") << 2 << QStringList{"Passwort anfordern",          "Neues Passwort",
                                                "Geben Sie Ihr Passwort",      "Bestätigen Sie Ihr Passwort",
                                                "Geben Sie das alte Passwort", "Zeigen Sie das Passwort",
                                                "Verstecken Sie das Passwort", "Abbrechen"};
    }
    void snapshots()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        ApplyLangage(langage);
        const auto shown = [](QWidget* w) { return w->isVisibleTo(&dlg()); };
        // Every text shown reads whole; the show/hide button on its own.
        const auto readWhole = [&] {
            // Every visible label and button must show its whole text; the failure message carries
            // that text. The show/hide button is checked separately after each step.
            for (QWidget* w : dlg().findChildren<QWidget*>())
                if (shown(w) && w != dlg().PBShowHide && (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)))
                    QVERIFY2(ShowsWholeText(w), qPrintable(w->property("text").toString()));
        };

        prepare(PswDlg::AskMode, false);
        dlg().ShowFileName("CM1-2026.orv", true);
        QCOMPARE(dlg().windowTitle(), texts[0]);
        QCOMPARE(dlg().STPswEnter->text(), texts[2]);
        // The file line reads in English on every language row, unlike the other texts.
        QCOMPARE(dlg().STForFile->text(), QString("File requesting a password : CM1-2026.orv"));
        QCOMPARE(dlg().PBShowHide->text(), texts[5]);
        QCOMPARE(dlg().PBCancel->text(), texts[7]);
        QVERIFY(shown(dlg().STForFile) && shown(dlg().EFPsw) && shown(dlg().PBPswOk));
        QVERIFY(!shown(dlg().EFPswConfirm) && !shown(dlg().EFPswOld));
        QVERIFY(!dlg().PBPswOk->isEnabled());
        readWhole();
        QVERIFY(ShowsWholeText(dlg().PBShowHide));
        Snapshot(&dlg(), QStringLiteral("PswDlg-ask-") + QTest::currentDataTag());
        // The file line is hidden again so it does not carry into the define step, which expects
        // it hidden.
        dlg().ShowFileName("", false);

        prepare(PswDlg::DefineMode, true);
        // Sets the define step in motion: the first entry is taken, the passwords are shown, and a
        // differing confirmation is typed but not confirmed.
        dlg().EFPsw->setText("tulipe");
        QVERIFY(press(dlg().PBPswOk));
        QVERIFY(press(dlg().PBShowHide));
        dlg().EFPswConfirm->setText("tulip");
        QCOMPARE(dlg().windowTitle(), texts[1]);
        QCOMPARE(dlg().STPswConfirm->text(), texts[3]);
        QCOMPARE(dlg().PBShowHide->text(), texts[6]);
        QVERIFY(shown(dlg().STPswConfirm) && shown(dlg().EFPswConfirm) && !shown(dlg().STForFile));
        QVERIFY(!dlg().PBPswOk->isEnabled() && shown(dlg().PBPswOkConfirm));
        QVERIFY(dlg().PBPswOkConfirm->isEnabled() && dlg().PBPswOkConfirm->isDefault());
        // With the passwords shown, each field displays its real text rather than mask characters.
        for (QLineEdit* field : {dlg().EFPsw, dlg().EFPswConfirm})
            QCOMPARE(field->displayText(), field->text());
        readWhole();
        QVERIFY(ShowsWholeText(dlg().PBShowHide));
        Snapshot(&dlg(), QStringLiteral("PswDlg-define-") + QTest::currentDataTag());

        // Prepare's Init hides the passwords shown in the define step, so the show caption and the
        // Password echo mode come back for the change step.
        prepare(PswDlg::ChangeMode, true, "x");
        QCOMPARE(dlg().STPswOld->text(), texts[4]);
        QCOMPARE(dlg().PBShowHide->text(), texts[5]);
        QVERIFY(shown(dlg().STPswOld) && shown(dlg().EFPswOld) && shown(dlg().PBPswOkOld));
        QVERIFY(!shown(dlg().EFPsw) && !shown(dlg().STPswEnter) && !shown(dlg().EFPswConfirm));
        QCOMPARE(dlg().EFPswOld->echoMode(), QLineEdit::Password);
        readWhole();
        QVERIFY(ShowsWholeText(dlg().PBShowHide));
        Snapshot(&dlg(), QStringLiteral("PswDlg-change-") + QTest::currentDataTag());
    }
};

QTEST_MAIN(TestPswDlg)
#include "tst_pswdlg.moc"
