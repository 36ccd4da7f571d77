// The New List command and the question about unsaved changes before it.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListPrivacy.h"
#include "classlist/NewListDlg.h"
#include "classlist/PupilRows.h"
#include "classlist/tests/ClassListFixture.h"
#include "classlist/tests/ListAnswers.h"
#include "core/CryptModule.h"
#include "testsupport/PswAnswers.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTest>

using namespace classlist;

// DoNewList is driven by scripted answers. fx.dialogs.actions answers dialogs in queue order,
// fx.boxes.answers answers message boxes, and fx.files.answers answers file choosers. The dialogs
// and shown lists record what was displayed.
class TestNewList : public QObject {
    Q_OBJECT
private slots:
    void newListWithoutChangesAsksNothing()
    {
        ClassListFixture fx;
        fx.AddPupil("Old", "Pupil");
        // SomeThingHasChanged is left false here, so no save question is expected and only
        // NewListDlg appears. After it the list is open, empty, public and unchanged, takes its
        // name from the dialog and has no file path.
        fx.dialogs.actions = {ListAnswers::ConfirmNewList("CM1 B", false)};
        AListModule::DoNewList(fx.table);
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(fx.dialogs.shown, QStringList({"NewListDlg"}));
        const AListModule::State& list = AListModule::state();
        QVERIFY(list.AListIsOpen);
        QVERIFY(list.MyRecord.isEmpty());
        QCOMPARE(list.NbrRecords, 0);
        QCOMPARE(fx.table.rowCount(), 0);
        QVERIFY(!list.CryptageActif);
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(ListDocument::state().STListName, QString("CM1 B"));
        QVERIFY(ListDocument::state().CurrentFileAbsolutePath.isEmpty());
    }

    void privateNewListAsksItsPassword()
    {
        ClassListFixture fx;
        // The actions are consumed in order. Ticking private in NewListDlg opens a password dialog
        // next, which takes the second action and defines the password.
        fx.dialogs.actions = {ListAnswers::ConfirmNewList("CM2", true), PswAnswers::Define("tulipe")};
        AListModule::DoNewList(fx.table);
        QVERIFY(AListModule::state().CryptageActif);
        TPsw held = *CryptModule::state().CurrentPassWord;
        // ShowPsw is called before Text so that the comparison sees the password as it was
        // defined.
        held.ShowPsw();
        QCOMPARE(held.Text(), QString("tulipe"));
    }

    void cancelledDialogKeepsTheList()
    {
        ClassListFixture fx;
        fx.AddPupil("Old", "Pupil");
        // Cancelling the dialog leaves the old pupil in both the records and the table.
        fx.dialogs.actions = {ListAnswers::CancelNewList()};
        AListModule::DoNewList(fx.table);
        QCOMPARE(AListModule::state().MyRecord.size(), 1);
        QCOMPARE(fx.table.rowCount(), 1);
    }

    // Each row gives the answer to the save question, the file name picked in the save chooser and
    // whether the new list is made. An empty name means the chooser returns no path, which cancels
    // the save and therefore the new list.
    void unsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo");
        QTest::addColumn<bool>("newList");
        QTest::newRow("save") << int(MessageBoxes::YesPressed) << "Saved.orv" << true;
        QTest::newRow("save cancelled") << int(MessageBoxes::YesPressed) << "" << false;
        QTest::newRow("don't save") << int(MessageBoxes::NoPressed) << "" << true;
        QTest::newRow("cancel") << int(MessageBoxes::CancelPressed) << "" << false;
    }
    void unsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, newList);
        ClassListFixture fx;
        int preferencesWritten = 0;
        // This counts calls to the preferences writer. Every row expects exactly one call,
        // including the rows that end in cancel.
        App::state().WritePreferences = [&] { return ++preferencesWritten > 0; };
        fx.AddPupil("Old", "Pupil");
        App::state().SomeThingHasChanged = true;
        fx.boxes.answers = {answer};
        // The file chooser is only consulted when Save is pressed, so it is scripted only in that
        // case.
        if (answer == MessageBoxes::YesPressed)
            fx.files.answers = {saveTo.isEmpty() ? QString() : fx.home.Documents() + "/" + saveTo};
        fx.dialogs.actions = {ListAnswers::ConfirmNewList("New", false)};
        AListModule::DoNewList(fx.table);

        QCOMPARE(preferencesWritten, 1);
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        const MessageBoxes::DialogContent& asked = fx.boxes.dialogs[0];
        QCOMPARE(asked.message, QString("Do you want to save your changes ?"));
        QCOMPARE(asked.explanation, QString("If you don't save, your changes will be lost."));
        QCOMPARE(asked.action, QString("Save"));
        // The alternate button uses a typographic apostrophe, unlike the explanation text, and the
        // comparison needs it exactly.
        QCOMPARE(asked.alternate, QString("Don’t Save"));
        QCOMPARE(asked.cancel, QString("Cancel"));
        // Where a new list is made, the records are emptied and the changed flag is cleared.
        // Otherwise both stay as they were.
        QCOMPARE(AListModule::state().MyRecord.isEmpty(), newList);
        QCOMPARE(App::state().SomeThingHasChanged, !newList);
        if (!saveTo.isEmpty())
            QVERIFY(QFileInfo::exists(fx.home.Documents() + "/" + saveTo));
    }

    // A new list comes from no file: made public, it asks no question about a
    // private file.
    void newListForgetsThePrivateFile()
    {
        ClassListFixture fx;
        // This marks the current list as having come from an encrypted file.
        ListDocument::state().fileWasCrypted = true;
        fx.dialogs.actions = {ListAnswers::ConfirmNewList("CM2", true), PswAnswers::Define("tulipe")};
        AListModule::DoNewList(fx.table);
        QVERIFY(!ListDocument::state().fileWasCrypted);
        // The flag was cleared by DoNewList, so switching to public shows no message box and
        // simply turns encryption off.
        ListDocument::DoPublicPrivate();
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(!AListModule::state().CryptageActif);
    }
};

QTEST_MAIN(TestNewList)
#include "tst_newlist.moc"
