// The recent-files submenu, its captions, and opening a recent file.
#include "core/OpenRecentModule_200.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "widgets/MessageBox.h"
#include "widgets/RecentsMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace R = OpenRecentModule_200;

namespace {

// A program whose class list reader records the file it is given, as the
// real readers do, when the file reads well, and whose preferences writer
// runs a test's check.
class RecentsProgram : public TestProgram {
public:
    // Records every path it is asked to read, but adds it to the recents only when readsWell is
    // set, so tests can see what a failing reader leaves behind.
    void ReadThisFile(const QString& path) override
    {
        opened << path;
        if (readsWell)
            R::AddRecent(path);
    }
    bool WritePreferences() override
    {
        // The check runs before the base writer, so it sees the module's state and the boxes
        // raised up to the moment the preferences are saved.
        if (onWrite)
            onWrite();
        return TestProgram::WritePreferences();
    }
    QStringList opened;
    bool readsWell = true;
    std::function<void()> onWrite;
};

// Items are found by object name through the module; recentItem(k) is the k-th recent item from
// the top of the submenu.
QAction* item(const QString& name) { return R::MenuItem(name); }

QAction* recentItem(int k) { return item(R::SubMenuName(k)); }

// Lists the object names of the checked recent items among all kMaxRecents slots, top down.
QStringList checkedItems()
{
    QStringList names;
    for (int k = 0; k < R::kMaxRecents; ++k)
        if (recentItem(k)->isChecked())
            names << recentItem(k)->objectName();
    return names;
}

// The captions of the visible recent items, top down.
QStringList shownCaptions()
{
    QStringList captions;
    for (int k = 0; k < R::kMaxRecents; ++k)
        if (recentItem(k)->isVisible())
            captions << recentItem(k)->text();
    return captions;
}

} // namespace

class TestRecentsMenu : public QObject {
    Q_OBJECT
private slots:
    // The module is reset and registered before the menu is built. AttachMenu is given the page
    // setup action, so the submenu lands before it, at index 0 of the File menu.
    void init()
    {
        ResetAll();
        R::reset();
        R::Register();
        fileMenu = std::make_unique<QMenu>("File");
        printOptions = fileMenu->addAction("Mise en page...");
        fileMenu->addAction("Quitter");
        R::InitRecents();
        R::AttachMenu(fileMenu.get(), printOptions);
    }

    void cleanup()
    {
        fileMenu.reset();
        R::reset();
    }

    void attachMakesTheItemsInOrder()
    {
        // The submenu holds the recent items top down, then a separator and the deletion item.
        // There is no slot named SubMenu15.
        QCOMPARE(fileMenu->actions().indexOf(item("MenuOpenRecent")), 0);
        QCOMPARE(fileMenu->actions().at(1), printOptions);
        QMenu* sub = item("MenuOpenRecent")->menu();
        QVERIFY(sub);
        QStringList names;
        for (QAction* a : sub->actions())
            names << a->objectName();
        QStringList expected;
        for (int k = 0; k < R::kMaxRecents; ++k)
            expected << R::SubMenuName(k);
        expected << "UntitledSeparator"
                 << "MenuSuppress";
        QCOMPARE(names, expected);
        QVERIFY(item("UntitledSeparator")->isSeparator());
        // These are the captions before any language is applied; they differ from the English ones
        // in captionsOfTheLanguage.
        QCOMPARE(item("MenuOpenRecent")->text(), QString("Open recents"));
        QCOMPARE(item("MenuSuppress")->text(), QString("Delete recents"));
        QCOMPARE(item("SubMenu15"), nullptr);
    }

    void menuFollowsTheList_data()
    {
        QTest::addColumn<int>("n");
        // 0 entries checks that everything hides; 15 fills the list.
        for (int n : {0, 1, 2, 3, 15})
            QTest::addRow("%d entries", n) << n;
    }
    void menuFollowsTheList()
    {
        QFETCH(int, n);
        // Paths are added oldest first and shown newest on top: item k shows entry i = n − 1 − k,
        // captioned with the last folder and file name, with i as its data. For n = 3, item 0
        // shows "F2/list2.orv" with data 2 and is the only one checked.
        for (int i = 0; i < n; ++i)
            R::AddRecent(QStringLiteral("/home/t/F%1/list%1.orv").arg(i));
        for (const char* name : {"MenuOpenRecent", "UntitledSeparator", "MenuSuppress"})
            QCOMPARE(item(name)->isVisible(), n > 0);
        for (int k = 0; k < R::kMaxRecents; ++k) {
            QAction* a = recentItem(k);
            QCOMPARE(a->isVisible(), k < n);
            QCOMPARE(a->isChecked(), k == 0 && n > 0);
            if (k < n) {
                const int i = n - 1 - k;
                QCOMPARE(a->text(), QStringLiteral("F%1/list%1.orv").arg(i));
                QCOMPARE(a->data().toInt(), i);
            }
        }
    }

    void reopenedFileMovesToTheTop()
    {
        for (const char* p : {"/l/A", "/l/B", "/l/C", "/l/D"})
            R::AddRecent(p);
        QCOMPARE(shownCaptions(), QStringList({"l/D", "l/C", "l/B", "l/A"}));
        // Re-adding a path swaps it with the newest entry instead of shifting the others: D C B A
        // becomes B C D A, and the top item is checked.
        R::AddRecent("/l/B");
        QCOMPARE(shownCaptions(), QStringList({"l/B", "l/C", "l/D", "l/A"}));
        QCOMPARE(checkedItems(), QStringList{"SubMenu0"});
    }

    void sameShortNameKeepsTwoLines()
    {
        // Two files whose last two path parts are equal keep separate lines, told apart only by
        // their list index in data.
        R::AddRecent("/a/Class/pupils.orv");
        R::AddRecent("/b/Class/pupils.orv");
        QCOMPARE(shownCaptions(), QStringList({"Class/pupils.orv", "Class/pupils.orv"}));
        QCOMPARE(recentItem(0)->data().toInt(), 1);
        QCOMPARE(recentItem(1)->data().toInt(), 0);
    }

    void uncheckingKeepsEverythingElse()
    {
        for (const char* p : {"/l/A", "/l/B", "/l/C"})
            R::AddRecent(p);
        // Only the check mark goes; captions, visibility and list indices stay.
        R::UnCheckRecentsMenus();
        QVERIFY(checkedItems().isEmpty());
        QCOMPARE(shownCaptions(), QStringList({"l/C", "l/B", "l/A"}));
        QVERIFY(item("MenuOpenRecent")->isVisible());
        QVERIFY(item("MenuSuppress")->isVisible());
        QCOMPARE(recentItem(2)->data().toInt(), 0);
    }

    void restoredListCarriesNoCheckMark()
    {
        // Preference lines are "NbrRecents", the count, the paths oldest first and "-1", the same
        // form PreferenceLines writes. A restored list shows the last path on top, with no check
        // mark, and a count of 0 hides the submenu.
        R::ReadPreferenceLines({"NbrRecents", "2", "/l/A", "/l/B", "-1"}, 0);
        QCOMPARE(shownCaptions(), QStringList({"l/B", "l/A"}));
        QVERIFY(checkedItems().isEmpty());
        R::ReadPreferenceLines({"NbrRecents", "0", "-1"}, 0);
        QVERIFY(!item("MenuOpenRecent")->isVisible());
    }

    void attachingShowsAListAlreadyRestored()
    {
        R::AddRecent("/l/A");
        QMenu other("File");
        // Called without an action to insert before, it adds one item to the new menu, and the
        // submenu is already visible for the list added earlier.
        R::AttachMenu(&other);
        QCOMPARE(other.actions().size(), 1);
        QVERIFY(item("MenuOpenRecent")->isVisible());
        QCOMPARE(shownCaptions(), QStringList{"l/A"});
    }

    void captionsOfTheLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("suppress");
        QTest::addColumn<QString>("openRecent");
        QTest::newRow("English") << 0 << "Delete recents files entries"
                                 << "Open recents...";
        QTest::newRow("French") << 1 << "Effacer les entrées de fichiers récents"
                                << "Ouvrir récents...";
        QTest::newRow("German") << 2 << "Löschen Sie die Einträge der zuletzt Dateien"
                                << "Zuletzt geöffnete...";
    }
    void captionsOfTheLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QString, suppress);
        QFETCH(QString, openRecent);
        TestProgram program;
        ApplyLangage(langage);
        // Applying a language fills the shared caption map, and the existing items and the
        // submenu's title take their captions from it; a later AttachMenu keeps them.
        const QMap<QString, QString>& captions = SabirBasic::state().MenuCaptions;
        QCOMPARE(captions.value("MenuSuppress"), suppress);
        QCOMPARE(captions.value("MenuOpenRecent"), openRecent);
        QCOMPARE(item("MenuSuppress")->text(), suppress);
        QCOMPARE(item("MenuOpenRecent")->text(), openRecent);
        QCOMPARE(item("MenuOpenRecent")->menu()->title(), openRecent);

        QMenu later("File");
        R::AttachMenu(&later);
        QCOMPARE(item("MenuSuppress")->text(), suppress);
        QCOMPARE(item("MenuOpenRecent")->text(), openRecent);
    }

    void unknownLanguageChangesNothing_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("-1") << -1;
        QTest::newRow("past the last") << int(Langages::Count);
        QTest::newRow("99") << 99;
    }
    void unknownLanguageChangesNothing()
    {
        QFETCH(int, langage);
        TestProgram program;
        ApplyLangage(1);
        // An unknown language, below zero, one past the last or far beyond, leaves the French
        // captions in place.
        SabirBasic::state().Langage = langage;
        R::SetLangageRecent();
        QCOMPARE(R::state().StrMenuSuppress, QString("Effacer les entrées de fichiers récents"));
        QCOMPARE(SabirBasic::state().MenuCaptions.value("MenuOpenRecent"), QString("Ouvrir récents..."));
        QCOMPARE(item("MenuSuppress")->text(), QString("Effacer les entrées de fichiers récents"));
        QCOMPARE(item("MenuOpenRecent")->text(), QString("Ouvrir récents..."));

        R::reset();
        // After a reset, an unknown language leaves the strings empty rather than falling back to
        // another language.
        R::SetLangageRecent();
        QVERIFY(R::state().StrMenuOpenRecent.isEmpty());
    }

    void openingAPresentFile_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("readsWell");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("checked");
        // makeFiles adds A to E, so item n opens paths[4 − n]. Opening item 3 (B) swaps it with
        // the newest entry E, giving A E C D B oldest first. Item 0 is already the newest and
        // changes nothing. A failing read of item 2 (C) leaves the list as it was, with the check
        // mark on the clicked item.
        QTest::newRow("older entry read")
            << 3 << true << QStringList{"A", "E", "C", "D", "B"} << QStringList{"SubMenu0"};
        QTest::newRow("newest entry read")
            << 0 << true << QStringList{"A", "B", "C", "D", "E"} << QStringList{"SubMenu0"};
        QTest::newRow("reader fails after a new path")
            << 2 << false << QStringList{"A", "B", "C", "D", "E"} << QStringList{"SubMenu2"};
    }
    void openingAPresentFile()
    {
        QFETCH(int, n);
        QFETCH(bool, readsWell);
        QFETCH(QStringList, order);
        QFETCH(QStringList, checked);
        RecentsProgram program;
        program.readsWell = readsWell;
        const QStringList paths = makeFiles({"A", "B", "C", "D", "E"});
        MessageBoxes::Script boxes;

        // Triggering the action goes through its connection, as a user's click does, rather than
        // calling DoMenuRecents directly.
        recentItem(n)->trigger();

        QCOMPARE(program.opened, QStringList{paths[4 - n]});
        QStringList expected;
        for (const QString& name : order)
            expected << dir->filePath(name);
        QCOMPARE(R::state().FilePathName, expected);
        QCOMPARE(checkedItems(), checked);
        // Opening an existing file writes no preferences and raises no box.
        QCOMPARE(program.preferenceWrites, 0);
        QVERIFY(boxes.shown.isEmpty());
    }

    void readerFailingAfterASwapLeavesNoCheckMark()
    {
        RecentsProgram program;
        const QStringList paths = makeFiles({"A", "B", "C"});
        // Re-adding A swaps it with C, the newest entry, so item 1 is still B. A failing read
        // after that swap leaves no item checked.
        R::AddRecent(paths[0]);
        QVERIFY(R::state().Swapped);
        program.readsWell = false;
        R::DoMenuRecents(1);
        QCOMPARE(program.opened, QStringList{paths[1]});
        QVERIFY(checkedItems().isEmpty());
    }

    void missingFileIsDropped_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("English") << 0;
        QTest::newRow("German") << 2;
    }
    void missingFileIsDropped()
    {
        QFETCH(int, langage);
        RecentsProgram program;
        ApplyLangage(langage);
        const QStringList paths = makeFiles({"A", "B", "C", "D", "E"});
        // Item 2 is C, whose file is removed here.
        QVERIFY(QFile::remove(paths[2]));
        MessageBoxes::Script boxes;
        QStringList written;
        // Runs when preferences are written: the box has already been shown by then, and the lines
        // saved at that moment are kept.
        program.onWrite = [&] {
            QCOMPARE(boxes.shown.size(), 1);
            written = R::PreferenceLines();
        };

        // The missing file is not read but dropped from the list: four entries remain, slot 4
        // hides and no item is checked.
        R::DoMenuRecents(2);

        QVERIFY(program.opened.isEmpty());
        const QStringList left = {paths[0], paths[1], paths[3], paths[4]};
        QCOMPARE(R::state().FilePathName, left);
        QCOMPARE(R::state().NbrRecents, 4);
        const QString folder = QFileInfo(dir->path()).fileName();
        QCOMPARE(shownCaptions(), QStringList({folder + "/E", folder + "/D", folder + "/B", folder + "/A"}));
        QVERIFY(!recentItem(4)->isVisible());
        QVERIFY(checkedItems().isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
        // The message is the French text on both the English and the German row, with no flags and
        // no title.
        QCOMPARE(boxes.shown[0].text, "Le fichier " + folder + "/C n'existe plus à l'adresse indiquée");
        QCOMPARE(boxes.shown[0].flags, 0);
        QVERIFY(boxes.shown[0].title.isEmpty());
        QCOMPARE(written, QStringList({"NbrRecents", "4"}) + left + QStringList{"-1"});
    }

    void droppingTheOnlyEntryHidesTheSubmenu()
    {
        RecentsProgram program;
        // A path in a folder that does not exist. Dropping the only entry hides the submenu and
        // saves a count of 0.
        R::AddRecent(QDir::temp().filePath("no-such-folder-for-recents/list.orv"));
        MessageBoxes::Script boxes;
        QStringList written;
        program.onWrite = [&] { written = R::PreferenceLines(); };
        R::DoMenuRecents(0);
        QCOMPARE(R::state().NbrRecents, 0);
        QVERIFY(!item("MenuOpenRecent")->isVisible());
        QVERIFY(!recentItem(0)->isVisible());
        QCOMPARE(written, QStringList({"NbrRecents", "0", "-1"}));
        QCOMPARE(boxes.shown.size(), 1);
    }

    void itemBeyondTheListDoesNothing()
    {
        RecentsProgram program;
        const QStringList paths = makeFiles({"A", "B"});
        MessageBoxes::Script boxes;
        // With two entries, index 2 is past the end, and 14 and −1 are out of range too; none of
        // them reads a file, raises a box or changes the list.
        R::DoMenuRecents(2);
        R::DoMenuRecents(14);
        R::DoMenuRecents(-1);
        QVERIFY(program.opened.isEmpty());
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(R::state().FilePathName, paths);
    }

private:
    // Files of these names in a fresh folder, added to the list in this order.
    QStringList makeFiles(const QStringList& names)
    {
        // Each call makes a new folder, which replaces the earlier one, and empty files in it.
        // qFatal stops the run when a file cannot be made. Paths are added in the given order, so
        // the last name ends up on top.
        dir = std::make_unique<QTemporaryDir>();
        QStringList paths;
        for (const QString& name : names) {
            QFile f(dir->filePath(name));
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot make %s", qPrintable(f.fileName()));
            paths << f.fileName();
            R::AddRecent(f.fileName());
        }
        return paths;
    }

    std::unique_ptr<QMenu> fileMenu;
    QAction* printOptions = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
};

QTEST_MAIN(TestRecentsMenu)
#include "tst_recentsmenu.moc"
