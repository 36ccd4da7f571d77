// Quitting and the question about unsaved changes (Save, Don't Save, Cancel,
// a save that does not complete), every way to quit going through it once, a
// class list file handed over by the desktop, and a recent file.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListToolBar.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/PupilRows.h"
#include "classlist/Quit.h"
#include "classlist/tests/ClassListFixture.h"
#include "classlist/tests/ListAnswers.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "services/Tools.h"
#include "testsupport/PswAnswers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace classlist;

namespace {

// Builds one record per name with first name "Léa" and password "-", serialises them with
// ClassListFile::Write and writes them to path. It returns WriteFile's result, which the tests
// then open as a document.
QString writeList(const QString& path, const QStringList& names)
{
    QList<TRecord> records;
    for (const QString& n : names)
        records.append(TRecord::Make(n, "Léa", "-"));
    return WriteFile(path, ClassListFile::Write(records, false));
}

// An open list with unsaved changes; saved before at path when given.
void changedList(ClassListFixture& fx, const QString& path = QString())
{
    // The list is open with one pupil and the changed flag set. An empty path means it was never
    // saved, so Save has to go through Save As.
    fx.AddPupil("Martin", "Léa");
    AListModule::state().AListIsOpen = true;
    ListDocument::state().STListName = "CM1 A";
    ListDocument::state().CurrentFileName = "CM1 A";
    ListDocument::state().CurrentFileAbsolutePath = path;
    App::state().SomeThingHasChanged = true;
}

} // namespace

class TestQuit : public QObject {
    Q_OBJECT
private slots:
    // Resets all shared state after each test, since the window, dialogs and module states are
    // single instances.
    void cleanup() { ResetAll(); }

    // DoClose: true goes on (quits, or makes the new list), false cancels.
    void doClose_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAsAnswer");
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("written");
        using M = MessageBoxes::Answer;
        // The columns are: the changed flag, the queued answer, the file the Save As dialog
        // returns, whether the list was saved before, what DoClose returns, and whether the list's
        // file exists afterwards.
        QTest::newRow("nothing changed: no question") << false << 0 << "" << false << true << false;
        QTest::newRow("Save, saved before: written there") << true << int(M::YesPressed) << "" << true << true << true;
        QTest::newRow("Save, never saved: Save As")
            << true << int(M::YesPressed) << "CM1 A.orv" << false << true << true;
        // No file answer is queued, so the Save As dialog returns nothing and DoClose reports
        // false as if Cancel had been pressed.
        QTest::newRow("Save, Save As cancelled: acts as Cancel")
            << true << int(M::YesPressed) << "" << false << false << false;
        // The list was saved before to a path that is a folder, so the write fails and DoClose
        // returns false.
        QTest::newRow("Save, the write fails: acts as Cancel")
            << true << int(M::YesPressed) << "unwritable" << true << false << false;
        QTest::newRow("Don't Save") << true << int(M::NoPressed) << "" << false << true << false;
        QTest::newRow("Cancel") << true << int(M::CancelPressed) << "" << false << false << false;
    }
    void doClose()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, saveAsAnswer);
        QFETCH(bool, savedBefore);
        QFETCH(bool, goesOn);
        QFETCH(bool, written);
        ClassListFixture fx;
        int preferences = 0;
        // Replaced by a counter. Every row expects exactly one write, including Cancel and the
        // case where nothing changed.
        App::state().WritePreferences = [&] { return ++preferences > 0; };
        const QString file = fx.home.Documents() + "/CM1 A.orv";
        // A folder where the list's file should be: it cannot be written.
        if (saveAsAnswer == "unwritable")
            QDir().mkpath(file);
        changedList(fx, savedBefore ? file : QString());
        App::state().SomeThingHasChanged = changed;
        // The first row queues no answer, because when nothing has changed no box is shown.
        if (answer)
            fx.boxes.answers << answer;
        // A Save As answer is queued only for a list never saved. A list saved before is written
        // to its known path without asking.
        if (!saveAsAnswer.isEmpty() && !savedBefore)
            fx.files.answers << fx.home.Documents() + "/" + saveAsAnswer;
        fx.updates = 0;
        QCOMPARE(App::DoClose(), goesOn);
        QCOMPARE(preferences, 1);
        QCOMPARE(fx.boxes.dialogs.size(), changed ? 1 : 0);
        // The flag is cleared whenever DoClose goes on, Don't Save included, and kept whenever it
        // cancels.
        QCOMPARE(App::state().SomeThingHasChanged, changed && !goesOn);
        QCOMPARE(QFileInfo(file).isFile(), written);
        QVERIFY(fx.updates >= 1);
    }

    void questionInFrench()
    {
        // With this fixture the question's texts are French, and the title becomes "Attention!"
        // where the default is "Warning!".
        ClassListFixture fx(1);
        changedList(fx);
        fx.boxes.answers << MessageBoxes::CancelPressed;
        App::DoClose();
        const MessageBoxes::DialogContent& d = fx.boxes.dialogs[0];
        QCOMPARE(d.message, QString("Voulez-vous enregistrer vos modifications ?"));
        QCOMPARE(d.explanation, QString("Si vous n'enregistrez pas, vos modifications seront perdues."));
        QCOMPARE(QStringList({d.action, d.alternate, d.cancel}),
                 QStringList({"Enregistrer", "Ne pas enregistrer", "Annuler"}));
        QCOMPARE(d.title, QString("Attention!"));
    }

    // Don't Save, then Cancel in the new-list dialog: the list stays, no
    // longer marked changed, and the window says so.
    void newListAfterDontSaveAndCancelShowsTheListUnchanged()
    {
        ClassListFixture fx;
        MW& w = MW::Instance();
        changedList(fx);
        fx.boxes.answers << MessageBoxes::NoPressed;
        fx.dialogs.actions << ListAnswers::CancelNewList();
        // Don't Save clears the changed flag before the new-list dialog opens. Cancelling that
        // dialog then leaves the old list unmarked, with its Save tool disabled.
        AListModule::DoNewList(*w.Listbox1);
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(!w.AListToolBar->SaveListItem()->isEnabled());
    }

    // The Quit item, the close box, the tool palette's quit button and the
    // desktop ending the session: one question, one write of the preferences.
    void everyWayToQuitAsksOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit item") << "menu";
        QTest::newRow("close box") << "close";
        QTest::newRow("tool palette") << "palette";
        QTest::newRow("end of session") << "session";
    }
    void everyWayToQuitAsksOnce()
    {
        QFETCH(QString, way);
        ClassListFixture fx;
        MW& w = MW::Instance();
        int preferences = 0;
        // Counts preference writes, to prove quitting writes them once whatever triggered it.
        App::state().WritePreferences = [&] { return ++preferences > 0; };
        changedList(fx);
        w.show();
        fx.boxes.answers << MessageBoxes::NoPressed;
        if (way == "menu")
            MainMenuBar::Find("FileQuit")->trigger();
        else if (way == "close")
            w.close();
        else if (way == "palette")
            Tools::Instance().BBQuit_Action();
        else
            QVERIFY(!App::Event_CancelClose());
        // Whatever closes the windows afterwards asks nothing more.
        QApplication::closeAllWindows();
        QVERIFY(!w.isVisible());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(preferences, 1);
    }

    void cancelledQuitKeepsTheProgramRunning()
    {
        ClassListFixture fx;
        MW& w = MW::Instance();
        changedList(fx);
        w.show();
        // Two answers are queued: the first close gets Cancel and leaves the window shown and the
        // list changed, and the second gets Don't Save and quits.
        fx.boxes.answers << MessageBoxes::CancelPressed << MessageBoxes::NoPressed;
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(App::state().SomeThingHasChanged);
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(fx.boxes.dialogs.size(), 2);
    }

    // A document handed over by the desktop.
    void documentFromTheDesktop_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveCompletes");
        QTest::addColumn<bool>("read");
        using M = MessageBoxes::Answer;
        QTest::newRow("Yes, saved") << int(M::YesPressed) << true << true;
        QTest::newRow("Yes, Save As cancelled: acts as Cancel") << int(M::YesPressed) << false << false;
        QTest::newRow("No") << int(M::NoPressed) << true << true;
        QTest::newRow("Cancel") << int(M::CancelPressed) << true << false;
    }
    void documentFromTheDesktop()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveCompletes);
        QFETCH(bool, read);
        ClassListFixture fx;
        changedList(fx);
        // The open list is private with a held password, so the test can show that reading another
        // document drops both.
        AListModule::SetPassWord("tulipe");
        CryptModule::state().CurrentPassWord->SetText("tulipe");
        CryptModule::state().CurrentPassWord->HidePsw();
        const QString document = writeList(fx.home.Documents() + "/CE2.orv", {"Petit", "Roux"});
        fx.boxes.answers << answer;
        // Without a queued file, Yes leads to a Save As that is cancelled, and the document is not
        // read.
        if (saveCompletes)
            fx.files.answers << fx.home.Documents() + "/CM1 A.orv";
        App::Event_OpenDocument(document);
        // The caution box offers Yes, No and Cancel, and its title is the default "Warning!".
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionYesNoCancel);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning!"));
        // After a read, the name comes from the file name without its extension, encryption is
        // off, no password is held, and the new list is unchanged. Otherwise the old list stays as
        // it was.
        QCOMPARE(ListDocument::state().CurrentFileName, QString(read ? "CE2" : "CM1 A"));
        QCOMPARE(AListModule::state().CryptageActif, !read);
        QCOMPARE(HeldPassword(), QString(read ? "" : "tulipe"));
        QCOMPARE(App::state().SomeThingHasChanged, !read);
    }

    // A document that cannot be read leaves the open private list private,
    // its password held and its origin known.
    void unreadableDocumentKeepsTheListPrivate()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Léa");
        AListModule::state().AListIsOpen = true;
        AListModule::state().CryptageActif = true;
        ListDocument::state().fileWasCrypted = true;
        CryptModule::state().CurrentPassWord->SetText("tulipe");
        CryptModule::state().CurrentPassWord->HidePsw();
        // Content that is not a class list, so reading the document fails.
        const QString broken = WriteFile(fx.home.Documents() + "/broken.orv", QByteArray("not a list"));
        App::Event_OpenDocument(broken);
        // Exactly one message box is shown.
        QCOMPARE(fx.boxes.shown.size(), 1);
        QVERIFY(AListModule::state().CryptageActif);
        QVERIFY(ListDocument::state().fileWasCrypted);
        QCOMPARE(HeldPassword(), QString("tulipe"));
        // The one pupil of the open list remains.
        QCOMPARE(AListModule::state().NbrRecords, 1);
    }

    // A recent file: Cancel, or a save that does not complete, stops the read.
    void recentFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("read");
        // Yes with no queued Save As file means the save does not complete.
        QTest::newRow("Yes, Save As cancelled") << int(MessageBoxes::YesPressed) << false;
        QTest::newRow("No") << int(MessageBoxes::NoPressed) << true;
        QTest::newRow("Cancel") << int(MessageBoxes::CancelPressed) << false;
    }
    void recentFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, read);
        ClassListFixture fx;
        changedList(fx);
        const QString recent = writeList(fx.home.Documents() + "/CE2.orv", {"Petit"});
        fx.boxes.answers << answer;
        // Reading a recent file asks the same unsaved-changes question first, and reads only on No
        // here.
        App::ReadThisFile(recent);
        QCOMPARE(ListDocument::state().CurrentFileName, QString(read ? "CE2" : "CM1 A"));
        QCOMPARE(App::state().SomeThingHasChanged, !read);
    }
};

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
