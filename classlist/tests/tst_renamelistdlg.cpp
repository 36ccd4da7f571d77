// The rename-list dialog: its fields, its buttons and keys, its layout.
#include "classlist/RenameListDlg.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/SabirBasic.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WholeTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace classlist;

namespace {

// Every test reaches the one shared dialog through Instance(), so texts, IsOk, size and visibility
// set in one test carry into the next unless that test resets them.
RenameListDlg& dlg() { return RenameListDlg::Instance(); }

} // namespace

class TestRenameListDlg : public QObject {
    Q_OBJECT
private slots:
    // Hides the shared dialog after each test, since most tests show it and it outlives them.
    void cleanup() { dlg().hide(); }

    void nicknamesHoldFifteenCharacters()
    {
        ClassListFixture fx;
        for (QLineEdit* field : {dlg().EFOldNickname, dlg().EFNewNickname}) {
            QCOMPARE(field->maxLength(), 15);
            // Cleared so that the typing below starts from an empty field; text left by an earlier
            // test would use up some of the fifteen characters.
            field->clear();
        }
        dlg().show();
        // Seventeen letters are typed one key at a time. The line edit drops each key past
        // maxLength, so only a to o remain.
        QTest::keyClicks(dlg().EFNewNickname, "abcdefghijklmnopq");
        QCOMPARE(dlg().EFNewNickname->text(), QString("abcdefghijklmno"));
        QVERIFY(dlg().EFOldName->isReadOnly());
        QVERIFY(dlg().EFOldNickname->isReadOnly());
        QVERIFY(!dlg().EFNewName->isReadOnly());
    }

    void closingSetsIsOk_data()
    {
        // The "how" value picks the way the dialog is closed: 0 clicks OK, 1 presses Return, 2
        // clicks Cancel, 3 presses Escape, and anything else calls close() as the close box does.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("isOk");
        QTest::newRow("OK, fields empty") << 0 << true;
        QTest::newRow("Return") << 1 << true;
        QTest::newRow("Cancel") << 2 << false;
        QTest::newRow("Escape") << 3 << false;
        QTest::newRow("close box") << 4 << false;
    }
    void closingSetsIsOk()
    {
        QFETCH(int, how);
        QFETCH(bool, isOk);
        ClassListFixture fx;
        for (QLineEdit* field : dlg().findChildren<QLineEdit*>())
            field->clear();
        // IsOk starts at the opposite of the expected value, so the final compare fails unless the
        // closing path really wrote it.
        dlg().IsOk = !isOk;
        dlg().show();
        switch (how) {
        case 0: dlg().PBOk->click(); break;
        // Return in a line edit goes to the dialog's default button, which layoutAndResize shows
        // is PBOk; this row's expected true rests on that.
        case 1: QTest::keyClick(dlg().EFNewName, Qt::Key_Return); break;
        case 2: dlg().PBCancel->click(); break;
        case 3: QTest::keyClick(dlg().EFNewName, Qt::Key_Escape); break;
        default: dlg().close(); break;
        }
        QVERIFY(!dlg().isVisible());
        QCOMPARE(dlg().IsOk, isOk);
    }

    void activationStartsUnconfirmed()
    {
        ClassListFixture fx;
        dlg().IsOk = true;
        dlg().show();
        // Activation is what clears IsOk. QTRY_VERIFY keeps processing events until the check
        // holds or times out, because the activation is delivered through the event loop.
        QApplication::setActiveWindow(&dlg());
        QTRY_VERIFY(!dlg().IsOk);
    }

    void layoutAndResize()
    {
        ClassListFixture fx;
        // Checked before show(), at the size the dialog is built with. The geometries are in the
        // dialog's own coordinates.
        QCOMPARE(dlg().size(), QSize(435, 223));
        QCOMPARE(dlg().windowTitle(), QString("Rename List"));
        QCOMPARE(dlg().STOldName->geometry(), QRect(20, 20, 100, 20));
        QCOMPARE(dlg().EFOldName->geometry(), QRect(132, 19, 283, 22));
        QCOMPARE(dlg().STOldNickName->geometry(), QRect(20, 45, 395, 20));
        QCOMPARE(dlg().EFOldNickname->geometry(), QRect(146, 67, 143, 22));
        QCOMPARE(dlg().STNewName->geometry(), QRect(20, 103, 100, 20));
        QCOMPARE(dlg().EFNewName->geometry(), QRect(132, 101, 283, 22));
        QCOMPARE(dlg().STNewNickName->geometry(), QRect(20, 128, 395, 20));
        QCOMPARE(dlg().EFNewNickname->geometry(), QRect(146, 149, 143, 22));
        QCOMPARE(dlg().PBOk->geometry(), QRect(84, 183, 100, 20));
        QCOMPARE(dlg().PBCancel->geometry(), QRect(261, 183, 100, 20));
        QVERIFY(dlg().PBOk->isDefault());
        // With autoDefault off on every button, giving Cancel the focus does not make it the
        // default, so Return keeps going to PBOk.
        for (QPushButton* b : dlg().findChildren<QPushButton*>())
            QVERIFY(!b->autoDefault());
        QList<QWidget*> order{dlg().EFOldName};
        // Walks the focus chain once round from EFOldName and keeps only the widgets Tab can
        // reach, leaving out the dialog itself, to get the tab order.
        for (QWidget* w = order[0]->nextInFocusChain(); w != order[0]; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w != &dlg())
                order << w;
        QCOMPARE(order, (QList<QWidget*>{dlg().EFOldName, dlg().EFNewName, dlg().PBOk, dlg().PBCancel,
                                         dlg().EFOldNickname, dlg().EFNewNickname}));

        dlg().show();
        // The dialog is made 100 wider and 40 taller. The name fields grow from 283 to 383 and
        // Cancel moves from 261 to 361, while OK, the nickname field and every y stay put.
        dlg().resize(535, 263);
        QCOMPARE(dlg().EFOldName->geometry(), QRect(132, 19, 383, 22));
        QCOMPARE(dlg().EFNewName->geometry(), QRect(132, 101, 383, 22));
        QCOMPARE(dlg().PBCancel->geometry(), QRect(361, 183, 100, 20));
        QCOMPARE(dlg().PBOk->geometry(), QRect(84, 183, 100, 20));
        QCOMPARE(dlg().EFNewNickname->geometry(), QRect(146, 149, 143, 22));
        // Put back because the dialog is shared; a later check of the 435 by 223 size would
        // otherwise depend on test order.
        dlg().resize(435, 223);
    }

    // The dialog as it shows in each language: its texts, each read whole,
    // the names filled in, the former ones read only.
    void snapshots_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << 0 << QStringList{"Actual name:", "Actual nickname", "New name:", "New nickname",
                                                "Ok",           "Cancel"};
        QTest::newRow("fr") << 1 << QStringList{"Nom actuel:", "Surnom actuel", "Nouveau nom:", "Nouveau surnom",
                                                "Ok",          "Annuler"};
        QTest::newRow("de") << 2 << QStringList{"Derzeitige", "Spitzname aktuell", "Neuer Name:", "Neue Namen",
                                                "Ok",         "Abbrechen"};
    }
    void snapshots()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        // The fixture's argument selects the language: 0 English, 1 French, 2 German, as in the
        // rows above.
        ClassListFixture fx(langage);
        const QList<QWidget*> captions{dlg().STOldName,     dlg().STOldNickName, dlg().STNewName,
                                       dlg().STNewNickName, dlg().PBOk,          dlg().PBCancel};
        QStringList shown;
        for (QWidget* caption : captions) {
            shown << caption->property("text").toString();
            // If the check fails, the message names the caption whose text is cut.
            QVERIFY2(ShowsWholeText(caption), qPrintable(shown.last()));
        }
        QCOMPARE(shown, texts);
        QCOMPARE(dlg().windowTitle(), QString("Rename List"));
        dlg().EFOldName->setText("CM1 b");
        dlg().EFOldNickname->setText("cm1b");
        dlg().EFNewName->setText("CM2 a");
        dlg().EFNewNickname->setText("cm2a");
        dlg().show();
        for (QLineEdit* field : dlg().findChildren<QLineEdit*>()) {
            QVERIFY(field->isVisible() && field->isEnabled());
            // Only the two former fields are read only; the new name and nickname stay editable in
            // every language.
            QCOMPARE(field->isReadOnly(), field == dlg().EFOldName || field == dlg().EFOldNickname);
        }
        QVERIFY(dlg().PBOk->isDefault());
        // The data tag (en, fr or de) ends the picture's name, so each language gets its own
        // picture.
        Snapshot(&dlg(), QStringLiteral("RenameListDlg-") + QTest::currentDataTag());
    }
};

QTEST_MAIN(TestRenameListDlg)
#include "tst_renamelistdlg.moc"
