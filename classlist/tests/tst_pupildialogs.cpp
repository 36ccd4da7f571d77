// The pupil dialog and the find-and-replace dialog, driven offscreen.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/NewItemDlg.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/SabirBasic.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WholeTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace classlist;

namespace {

// Expected in English even when the fixture runs in French, as newItemOkNeedsBothTexts checks.
const QString kEmptyNames = QStringLiteral("The name and the firstname should not be empty");

// The widgets that Tab visits, in order, starting at first.
QList<QWidget*> tabOrder(QWidget* first)
{
    // Follows the focus chain from first until it wraps around. A widget is kept when it takes Tab
    // focus and belongs to the same window, and the window itself is left out.
    QList<QWidget*> order{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == first->window() && w != first->window())
            order << w;
    return order;
}

// Every push button: a set height and Return never goes to a focused button.
void checkButtons(QDialog& dlg, QPushButton* defaultButton)
{
    // Every button is checked, so the dialog has exactly one default button, and it is the one
    // named.
    for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
        QVERIFY(!b->autoDefault());
        QCOMPARE(b->isDefault(), b == defaultButton);
        QCOMPARE(b->height(), SabirBasic::state().PBHeight);
    }
}

} // namespace

class TestPupilDialogs : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Both dialogs are destroyed after each test, so the next Instance call builds fresh ones
        // with their texts and settings reset.
        NewItemDlg::DestroyInstance();
        FindReplaceDlg::DestroyInstance();
    }

    void newItemLayout()
    {
        ClassListFixture fx;
        NewItemDlg& dlg = NewItemDlg::Instance();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.size(), QSize(435, 124));
        QCOMPARE(dlg.windowTitle(), QString("New item"));
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(dlg.STName->geometry(), QRect(20, 20, 100, 20));
        QCOMPARE(dlg.STFirstName->geometry(), QRect(20, 52, 100, 20));
        QCOMPARE(dlg.EFName->geometry(), QRect(125, 19, 290, 22));
        QCOMPARE(dlg.EFFirstName->geometry(), QRect(125, 50, 290, 22));
        QCOMPARE(dlg.PBOk->geometry(), QRect(100, 84, 100, 20));
        QCOMPARE(dlg.PBCancel->geometry(), QRect(235, 84, 100, 20));
        QVERIFY(dlg.STName->alignment() & Qt::AlignRight);
        QVERIFY(dlg.STFirstName->alignment() & Qt::AlignRight);
        checkButtons(dlg, dlg.PBOk);
        // Tab goes from the name to the first name, then OK, then Cancel.
        QCOMPARE(tabOrder(dlg.EFName), (QList<QWidget*>{dlg.EFName, dlg.EFFirstName, dlg.PBOk, dlg.PBCancel}));
    }

    void newItemOkNeedsBothTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("first name empty") << "Martin"
                                          << "" << false;
        QTest::newRow("name empty") << ""
                                    << "Paul" << false;
        // Blanks count as text: the fields are not trimmed before the check.
        QTest::newRow("blanks are text") << " "
                                         << " " << true;
        QTest::newRow("both filled") << "martin"
                                     << "paul" << true;
    }
    void newItemOkNeedsBothTexts()
    {
        // The fixture runs in French (language 1), yet the refusal below must show the English
        // message.
        ClassListFixture fx(1);
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(bool, accepted);
        NewItemDlg& dlg = NewItemDlg::Instance();
        // IsOk is cleared first, so a true value afterwards can only come from this OK.
        dlg.IsOk = false;
        dlg.EFName->setText(name);
        dlg.EFFirstName->setText(firstName);
        dlg.show();
        dlg.PBOk->click();
        QCOMPARE(dlg.IsOk, accepted);
        QCOMPARE(dlg.isVisible(), !accepted);
        // One plain box, in English whatever the language.
        QCOMPARE(fx.boxes.shown.size(), accepted ? 0 : 1);
        // A refusal shows one box with no flags and no title, and leaves the dialog open.
        if (!accepted) {
            QCOMPARE(fx.boxes.shown[0].text, kEmptyNames);
            QCOMPARE(fx.boxes.shown[0].flags, 0);
            QVERIFY(fx.boxes.shown[0].title.isEmpty());
        }
        // Texts as typed, neither trimmed nor formatted.
        QCOMPARE(dlg.EFName->text(), name);
        // The accepted texts keep their case as typed: "martin" stays lowercase.
        QCOMPARE(dlg.EFFirstName->text(), firstName);
    }

    void newItemRefusedThenCorrectedOrCancelled()
    {
        ClassListFixture fx;
        NewItemDlg& dlg = NewItemDlg::Instance();
        dlg.IsOk = false;
        dlg.EFName->setText("Martin");
        dlg.EFFirstName->clear();
        dlg.show();
        // The first OK is refused because the first name is empty; the dialog stays open, so the
        // typed first name completes the same use.
        dlg.PBOk->click();
        QVERIFY(dlg.isVisible());
        QTest::keyClicks(dlg.EFFirstName, "Paul");
        dlg.PBOk->click();
        QVERIFY(dlg.IsOk);
        QVERIFY(!dlg.isVisible());

        dlg.IsOk = false;
        dlg.EFFirstName->clear();
        dlg.show();
        // A second refusal, then Cancel: IsOk stays false, and two refusals in all make two boxes.
        dlg.PBOk->click();
        dlg.PBCancel->click();
        QVERIFY(!dlg.IsOk);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(fx.boxes.shown.size(), 2);
    }

    void newItemKeys()
    {
        ClassListFixture fx;
        NewItemDlg& dlg = NewItemDlg::Instance();
        // Each field gets the same keys: Escape must leave the dialog open, and Return acts as OK
        // from that field.
        for (QLineEdit* field : {dlg.EFName, dlg.EFFirstName}) {
            dlg.IsOk = false;
            dlg.EFName->setText("Martin");
            dlg.EFFirstName->setText("Paul");
            dlg.show();
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(dlg.isVisible());
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY(dlg.IsOk);
            QVERIFY(!dlg.isVisible());
        }
        // The close box ends the use as the caller left IsOk.
        dlg.IsOk = false;
        // Nothing is typed this time, so only the close box can end the use.
        dlg.show();
        dlg.close();
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.IsOk);
        // Closing only hides the dialog; Instance still returns the same object.
        QCOMPARE(&NewItemDlg::Instance(), &dlg);
    }

    void findReplaceLayout()
    {
        ClassListFixture fx;
        FindReplaceDlg& dlg = FindReplaceDlg::Instance();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.size(), QSize(604, 215));
        QCOMPARE(dlg.windowTitle(), QString("Search/Replace"));
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        // Unlike the pupil dialog, the find dialog has no minimize button.
        QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(dlg.STStringToFind->geometry(), QRect(20, 14, 117, 20));
        QCOMPARE(dlg.STReplaceByString->geometry(), QRect(20, 46, 117, 20));
        QCOMPARE(dlg.EFStringToFind->geometry(), QRect(152, 13, 432, 22));
        QCOMPARE(dlg.EFReplaceByString->geometry(), QRect(152, 45, 432, 22));
        QCOMPARE(dlg.RBField1->geometry(), QRect(126, 78, 100, 20));
        QCOMPARE(dlg.RBField2->geometry(), QRect(271, 78, 100, 20));
        QCOMPARE(dlg.RBFieldAll->geometry(), QRect(404, 79, 153, 20));
        // The buttons name their keys (Ctrl+G, Ctrl+T, Ctrl+Alt+R): wider than the
        // Mac symbols, same right edge and centre.
        QCOMPARE(dlg.PBSearchNext->geometry(), QRect(20, 111, 200, 20));
        QCOMPARE(dlg.PBReplaceAll->geometry(), QRect(384, 111, 200, 20));
        QCOMPARE(dlg.PBSearchAndReplace->geometry(), QRect(162, 143, 280, 20));
        QCOMPARE(dlg.PBSearchNext->shortcut(), QKeySequence("Ctrl+G"));
        QCOMPARE(dlg.PBSearchAndReplace->shortcut(), QKeySequence("Ctrl+T"));
        QCOMPARE(dlg.PBReplaceAll->shortcut(), QKeySequence("Ctrl+Alt+R"));
        QCOMPARE(dlg.PBClose->geometry(), QRect(252, 175, 100, 20));
        QVERIFY(dlg.STStringToFind->wordWrap());
        QVERIFY(dlg.STReplaceByString->alignment() & Qt::AlignRight);
        QVERIFY(dlg.EFStringToFind->text().isEmpty());
        QVERIFY(dlg.EFReplaceByString->text().isEmpty());
        // The search starts over all fields, with the two single-field choices off.
        QVERIFY(dlg.RBFieldAll->isChecked());
        QVERIFY(!dlg.RBField1->isChecked() && !dlg.RBField2->isChecked());
        checkButtons(dlg, dlg.PBSearchNext);
        QCOMPARE(tabOrder(dlg.EFStringToFind),
                 (QList<QWidget*>{dlg.EFStringToFind, dlg.EFReplaceByString, dlg.PBSearchNext, dlg.PBSearchAndReplace,
                                  dlg.PBReplaceAll, dlg.PBClose, dlg.RBField1, dlg.RBField2, dlg.RBFieldAll}));
        // One group: choosing one radio button turns the others off.
        dlg.RBField2->click();
        // Clicking RBField2 alone turns the other two off, which shows the three buttons form one
        // exclusive group.
        QVERIFY(!dlg.RBFieldAll->isChecked() && !dlg.RBField1->isChecked());
    }

    void findReplaceCreationResetsTheCursorOnce()
    {
        ClassListFixture fx;
        // The dialog is destroyed first, so Instance builds a new one; building it sets the search
        // cursor to row 0, column 1.
        FindReplaceDlg::DestroyInstance();
        AListModule::state().CurrentSearchRow = 4;
        AListModule::state().CurrentSearchColumn = 2;
        FindReplaceDlg& dlg = FindReplaceDlg::Instance();
        QCOMPARE(AListModule::state().CurrentSearchRow, 0);
        QCOMPARE(AListModule::state().CurrentSearchColumn, 1);
        // Row 4 is set again after creation; DoFindReplace and Close leave it as it is, so the
        // reset happens only when the dialog is built.
        AListModule::state().CurrentSearchRow = 4;
        ListDocument::DoFindReplace(fx.table);
        dlg.show();
        dlg.PBClose->click();
        QCOMPARE(AListModule::state().CurrentSearchRow, 4);
    }

    void findReplaceButtonsSearchAndStayOpen()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Marc");
        fx.AddPupil("Lamarque", "Marie");
        fx.AddPupil("Dupont", "Anne");
        FindReplaceDlg& dlg = FindReplaceDlg::Instance();
        dlg.EFStringToFind->setText("mar");
        dlg.EFReplaceByString->setText("x");
        dlg.RBField1->setChecked(true);
        // Its buttons search the table it was last shown over.
        ListDocument::DoFindReplace(fx.table);
        // DoFindReplace has just tied the dialog to fx.table; the dialog is then shown by hand for
        // the button tests.
        dlg.show();

        // Return from the replace field runs the default button, Search next, which selects row 0
        // (Martin, matched without regard to case). Escape does not close the dialog.
        QTest::keyClick(dlg.EFReplaceByString, Qt::Key_Return);
        QTest::keyClick(dlg.EFStringToFind, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QCOMPARE(fx.table.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(fx.table.selectionModel()->selectedRows()[0].row(), 0);
        // A search alone changes nothing in the list.
        QVERIFY(!App::state().SomeThingHasChanged);

        // Search and replace goes on from the selected match to the next one, row 1, and replaces
        // there: "Lamarque" becomes "Laxque".
        dlg.PBSearchAndReplace->click();
        QCOMPARE(fx.ShownNames(), (QStringList{"Martin", "Laxque", "Dupont"}));
        QVERIFY(App::state().SomeThingHasChanged);
        // The next search finds nothing more and beeps once; it does not go back to Martin in row
        // 0.
        dlg.PBSearchNext->click();
        QCOMPARE(fx.boxes.beeps, 1);
        // Replace all takes the remaining match in row 0: "Martin" is shown as "Xtin". Only field
        // 1 is searched, so the first name "Marie" keeps its "Mar".
        dlg.PBReplaceAll->click();
        QCOMPARE(fx.ShownNames(), (QStringList{"Xtin", "Laxque", "Dupont"}));
        QCOMPARE(PupilTable::Text(fx.table, 1, PupilTable::FirstName), QString("Marie"));
        QVERIFY(dlg.isVisible());

        // An empty find text is passed on and finds nothing.
        dlg.EFStringToFind->clear();
        // The beep count goes from 1 to 3 with this one click, and no name changes.
        dlg.PBReplaceAll->click();
        QCOMPARE(fx.boxes.beeps, 3);
        QCOMPARE(fx.ShownNames(), (QStringList{"Xtin", "Laxque", "Dupont"}));

        // Close keeps the texts and the choice for the next use.
        dlg.EFStringToFind->setText("dup");
        // Both the Close button and then the close box only hide the dialog; its texts and field
        // choice stay for the next use.
        dlg.PBClose->click();
        QVERIFY(!dlg.isVisible());
        dlg.show();
        dlg.close();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.EFStringToFind->text(), QString("dup"));
        QCOMPARE(dlg.EFReplaceByString->text(), QString("x"));
        QVERIFY(dlg.RBField1->isChecked());
        QCOMPARE(&FindReplaceDlg::Instance(), &dlg);
    }

    void doFindReplaceShowsTheDialog()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Marc");
        // The queued action runs while DoFindReplace shows the dialog. It searches for "martin"
        // and closes, so the command returns.
        fx.dialogs.actions << [](QDialog&) {
            FindReplaceDlg& dlg = FindReplaceDlg::Instance();
            dlg.EFStringToFind->setText("martin");
            dlg.PBSearchNext->click();
            dlg.PBClose->click();
        };
        ListDocument::DoFindReplace(fx.table);
        QCOMPARE(fx.dialogs.shown, QStringList{"FindReplaceDlg"});
        // After that search the cursor stands at row 0, column 2.
        QCOMPARE(AListModule::state().CurrentSearchRow, 0);
        QCOMPARE(AListModule::state().CurrentSearchColumn, 2);
    }

    // The real modal run ends when the dialog hides itself, however it does.
    void modalRunEnds_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("isOk");
        QTest::newRow("pupil dialog, OK") << "NewItemDlg"
                                          << "PBOk" << true;
        QTest::newRow("pupil dialog, Cancel") << "NewItemDlg"
                                              << "PBCancel" << false;
        QTest::newRow("pupil dialog, close box") << "NewItemDlg"
                                                 << "close" << false;
        QTest::newRow("find dialog, Close") << "FindReplaceDlg"
                                            << "PBClose" << false;
        QTest::newRow("find dialog, close box") << "FindReplaceDlg"
                                                << "close" << false;
    }
    void modalRunEnds()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, how);
        QFETCH(bool, isOk);
        // No fixture here: the state is reset by hand and a TestProgram is made, so ShowModal runs
        // its real event loop.
        ResetAll();
        TestProgram program;
        ApplyLangage(0);
        QDialog* dlg = dialog == "NewItemDlg" ? static_cast<QDialog*>(&NewItemDlg::Instance())
                                              : &FindReplaceDlg::Instance();
        // The pupil dialog's fields are filled in every row, so its OK is accepted. For the find
        // dialog, IsOk must stay false.
        NewItemDlg::Instance().IsOk = false;
        NewItemDlg::Instance().EFName->setText("Martin");
        NewItemDlg::Instance().EFFirstName->setText("Paul");
        bool ran = false;
        // The zero-delay timer fires only once the modal loop is running; it records that the
        // dialog is visible, then ends the run by the chosen way. Buttons are found by object
        // name, e.g. "PBOk".
        QTimer::singleShot(0, dlg, [&] {
            ran = dlg->isVisible();
            if (how == "close")
                dlg->close();
            else
                dlg->findChild<QPushButton*>(how)->click();
        });
        // The find dialog's modal run needs a table to search; an empty one is enough here.
        QTableWidget table;
        if (auto* item = qobject_cast<NewItemDlg*>(dlg))
            item->ShowModal();
        else
            FindReplaceDlg::Instance().ShowModal(table);
        QVERIFY(ran);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(NewItemDlg::Instance().IsOk, isOk);
        // Reset again, because no fixture does it when this test ends.
        ResetAll();
    }

    void snapshots()
    {
        const char* names[] = {"en", "fr", "de"};
        for (int lang = 0; lang < 3; ++lang) {
            // The language routine has given both dialogs their texts.
            ClassListFixture fx(lang);
            // Each language gets its own fixture. The cleanup() call at the end of the loop
            // destroys both dialogs, so the next pass builds them with the new language's texts.
            NewItemDlg& item = NewItemDlg::Instance();
            for (QWidget* w : QList<QWidget*>{item.STName, item.STFirstName, item.PBOk, item.PBCancel})
                QVERIFY2(ShowsWholeText(w), qPrintable(w->property("text").toString()));
            item.EFName->setText("Dupuis-Martin");
            item.EFFirstName->setText("Anne-Elise");
            Snapshot(&item, QString("NewItemDlg-%1").arg(names[lang]));

            FindReplaceDlg& find = FindReplaceDlg::Instance();
            // The search label wraps its words, so it is checked apart from the other widgets,
            // without printing its text on failure.
            QVERIFY(ShowsWholeText(find.STStringToFind));
            for (QWidget* w :
                 QList<QWidget*>{find.STReplaceByString, find.RBField1, find.RBField2, find.RBFieldAll,
                                 find.PBSearchNext, find.PBSearchAndReplace, find.PBReplaceAll, find.PBClose})
                QVERIFY2(ShowsWholeText(w), qPrintable(w->property("text").toString()));
            // Sample texts are filled in, so the snapshot shows the fields in use.
            find.EFStringToFind->setText("mar");
            find.EFReplaceByString->setText("MOR");
            Snapshot(&find, QString("FindReplaceDlg-%1").arg(names[lang]));
            cleanup();
        }
    }
};

QTEST_MAIN(TestPupilDialogs)
#include "tst_pupildialogs.moc"
