// The class-list main window, driven offscreen through its toolbar, its
// pupil table, its contextual commands and drops.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/ListToolBar.h"
#include "classlist/MW.h"
#include "classlist/NewItemDlg.h"
#include "classlist/NewListDlg.h"
#include "classlist/Pictures.h"
#include "classlist/PupilListBox.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Startup.h"
#include "classlist/tests/ClassListFixture.h"
#include "classlist/tests/ListAnswers.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "services/SplashScreen.h"
#include "testsupport/PswAnswers.h"
#include "testsupport/TestLists.h"
#include "widgets/ProgramMenuBar.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace classlist;

namespace {

// The eleven toolbar actions by object name, in the order enabledTools reports them; every name a
// test passes to tool() is one of these.
const QStringList kAllTools = {"PublicItem",      "NewListItem",     "OpenListItem",   "MergeListItem",
                               "AddItem",         "SaveListItem",    "SaveAsListItem", "FindReplaceTool",
                               "ExcelImportItem", "ExcelExportItem", "PrintItem"};

// Gives back the window singleton; cleanup destroys it after each test function, so the first call
// in a test builds a window with no rows, ticks or active row left from the one before.
MW& window() { return MW::Instance(); }

// The pupil table is the window's Listbox1, the same widget AListModule's state points at once a
// fixture has set up the window (layoutAndStartState checks both agree).
QTableWidget& table() { return *window().Listbox1; }

// Finds the action among the toolbar's children by its object name, so the lookup does not depend
// on the captions, which change with the language.
QAction* tool(const QString& name) { return window().AListToolBar->findChild<QAction*>(name); }

// The names of the enabled toolbar buttons, in toolbar order.
QStringList enabledTools()
{
    QStringList names;
    // Walking kAllTools rather than the toolbar keeps the result in that list's order, so a
    // comparison names the enabled buttons in that same order.
    for (const QString& name : kAllTools)
        if (tool(name)->isEnabled())
            names << name;
    return names;
}

// A new public list through the toolbar.
void newList(ClassListFixture& fx, const QString& name = "CM1 B")
{
    // The answer is queued before the trigger so that the fixture has it ready when the command
    // shows its modal dialog; the false argument makes the list public, as the helper's name says.
    fx.dialogs.actions << ListAnswers::ConfirmNewList(name, false);
    tool("NewListItem")->trigger();
}

void addPupils(ClassListFixture& fx, const QList<QStringList>& pupils)
{
    for (const QStringList& p : pupils) {
        // One queued answer per pupil, each used up by one AddItem trigger; names typed in lower
        // case, such as {"martin", "léa"}, come back as "Martin" in the table and "Martin Léa -"
        // in the records.
        fx.dialogs.actions << ListAnswers::TypePupil(p[0], p[1]);
        tool("AddItem")->trigger();
    }
}

// An open list of these pupils (name, first name, password) shown as read
// from a file: unchanged.
void showList(const QList<QStringList>& pupils)
{
    // Fills the records directly instead of reading a file, so a test starts from a known list
    // without a file dialog or a password prompt.
    AListModule::State& list = AListModule::state();
    list.MyRecord.clear();
    for (const QStringList& p : pupils)
        list.MyRecord.append(TRecord::Make(p[0], p[1], p.value(2, "-")));
    // These flags are the ones an opened file would leave: the list open, the table visible, the
    // name "CM2 A" on both file and label, and nothing changed, so Save starts disabled.
    list.AListIsOpen = true;
    ListDocument::state().Listbox1Visible = true;
    ListDocument::state().CurrentFileName = "CM2 A";
    ListDocument::state().STListName = "CM2 A";
    App::state().SomeThingHasChanged = false;
    // Only this call puts the records into the table; for kClass the table then shows Bernard,
    // Dupont, Martin, Petit, sorted by name, while MyRecord keeps the given order.
    AListModule::PutRecordsToList();
}

QStringList shownNames()
{
    // Reads the Name column top to bottom, so the result is in the table's sorted order, unlike
    // recordNames, which follows MyRecord.
    QStringList names;
    for (int row = 0; row < table().rowCount(); ++row)
        names << PupilTable::Text(table(), row, PupilTable::Name);
    return names;
}

QStringList recordNames()
{
    QStringList names;
    // Each record as "Name FirstName Password" separated by single spaces, e.g. "Dupont Hugo
    // tulipe", or "Martin Léa -" for a pupil without a password.
    for (const TRecord& r : AListModule::state().MyRecord)
        names << r.Name() + " " + r.FirstName() + " " + r.Password();
    return names;
}

// Gives -1 when no row shows that name, as after a swap turns "Petit" into "Nathan".
int rowOf(const QString& name) { return int(shownNames().indexOf(name)); }

// The centre of the cell's visual rectangle, in viewport coordinates, which is where the mouse
// helpers below send their events.
QPoint cellCenter(int row, int column) { return table().visualRect(table().model()->index(row, column)).center(); }

void clickRow(int row, int column = PupilTable::Name)
{
    // A real click on the viewport, so the window's own handlers set its active row just as a
    // user's click would (editAListThroughTheWindow checks ActiveRow afterwards).
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cellCenter(row, column));
}

// The commands of the contextual menu, by tag.
void contextual(const QString& tag)
{
    // A fresh menu is built for each command, so its items and wording match the ticks and rows at
    // that moment.
    QMenu menu;
    window().Listbox1_ConstructContextualMenu(menu);
    // Items are matched by the tag stored in their data, never by caption, so the helper works in
    // any language and for every wording of the tick count.
    for (const QAction* item : menu.actions())
        if (item->data().toString() == tag)
            return window().Listbox1_ContextualMenuAction(item);
    // Reached when the menu has no item with that tag, for instance when the list has no pupils
    // and the menu is built empty.
    QFAIL(qPrintable("no contextual item " + tag));
}

// The name of the picture the toolbar currently gives that action, such as "IconeSaveDisabled" for
// a greyed Save button.
QString picture(const QString& name) { return ListToolBar::Picture(tool(name)); }

bool shows(const QToolButton* button, const QString& picture)
{
    // Equal cache keys mean the button holds the very icon Pictures::Icon returns for that name,
    // not merely an image that looks the same.
    return button->icon().cacheKey() == Pictures::Icon(picture).cacheKey();
}

QString writeList(const QString& path, const QList<QStringList>& pupils)
{
    // Records are built as showList builds them, with "-" for a missing password, so a dropped or
    // opened file compares with the same record strings.
    QList<TRecord> records;
    for (const QStringList& p : pupils)
        records.append(TRecord::Make(p[0], p[1], p.value(2, "-")));
    // Creates the parent folder first, so a path in a folder that does not exist yet can still be
    // written.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(ClassListFile::Write(records, false));
    // Returns the path so that a caller can pass it straight into a url, as
    // dropOfAnEmptyListKeepsTheChangedState does.
    return path;
}

// Sends a drag of urls over the window and, when it is accepted, drops it;
// true when the window accepted the drag.
bool drop(const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    // A fixed point in the window's own coordinates, inside its central area.
    const QPoint at(300, 200);
    // The enter event decides acceptance: the window must accept it for the drop that follows to
    // merge anything.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window(), &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window(), &dropped);
    // The result is the enter event's acceptance, which dropMergesOnlyALocalClassListFile compares
    // with whether a merge should happen.
    return enter.isAccepted();
}

// How many pixels of cell (row, column) of the pupil table are the blue of a
// pupil with a password, in image, a picture of the main window.
int bluePixels(const QImage& image, int row, int column)
{
    QRect r = table().visualRect(table().model()->index(row, column));
    // The cell's rectangle is in viewport coordinates; moving it by the viewport's offset inside
    // the window makes it line up with a picture of the whole window.
    r.translate(table().viewport()->mapTo(&window(), QPoint(0, 0)));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts only when it is strongly blue and weakly red and green: (30, 40, 230)
            // counts, while (120, 120, 255) or (255, 255, 255) do not.
            n += c.blue() > 200 && c.red() < 90 && c.green() < 90;
        }
    return n;
}

// Four pupils, of whom only Dupont has a password ("tulipe"); sorted by name they sit in rows 0 to
// 3 as Bernard, Dupont, Martin, Petit, which the row numbers in the tests rely on.
const QList<QStringList> kClass = {
    {"Martin", "Léa", "-"}, {"Dupont", "Hugo", "tulipe"}, {"Bernard", "Chloé", "-"}, {"Petit", "Nathan", "-"}};

} // namespace

// Each test function makes its own ClassListFixture, which supplies the answers to dialogs,
// message boxes, file choosers and printing, and records what each showed; the window is driven
// only through its toolbar, table, menu and events.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function; destroying the window and the two item dialogs
    // keeps titles, rows and the active row from leaking into the next test.
    void cleanup()
    {
        MW::DestroyInstance();
        NewItemDlg::DestroyInstance();
        NewListDlg::DestroyInstance();
    }

    void layoutAndStartState()
    {
        ClassListFixture fx;
        MW& w = window();
        // The fixed geometry of the central area and its widgets, checked to the pixel so that a
        // change of layout shows up here first.
        QCOMPARE(w.centralWidget()->size(), QSize(700, 573));
        QCOMPARE(AListModule::state().Listbox1, &table());
        QCOMPARE(table().geometry(), QRect(20, 14, 420, 495));
        QCOMPARE(w.STNbrRecords->geometry(), QRect(488, 14, 163, 20));
        QCOMPARE(w.BBHasChanged->geometry(), QRect(559, 39, 20, 20));
        QCOMPARE(w.STListName->geometry(), QRect(122, 532, 558, 20));
        QCOMPARE(w.STListNameStr->text(), QString("List Name:"));
        // All eleven actions are on the toolbar before any refresh, though only ten are enabled at
        // this point.
        QCOMPARE(w.AListToolBar->actions().size(), 11);
        // Before any refresh: only the CSV export is disabled, four buttons
        // show their greyed pictures.
        QCOMPARE(enabledTools().size(), 10);
        QVERIFY(!tool("ExcelExportItem")->isEnabled());
        QCOMPARE(picture("MergeListItem"), QString("IconeMergeDisabled32x32"));
        QCOMPARE(picture("SaveListItem"), QString("IconeSaveDisabled"));
        QCOMPARE(picture("SaveAsListItem"), QString("IconeSaveAsDisabled"));
        QCOMPARE(picture("FindReplaceTool"), QString("FindDisabled"));
        QVERIFY(!Pictures::Icon("FindDisabled").isNull());

        // After a refresh with no list open, only New and Open remain usable, and the Find button
        // gets its normal picture back.
        App::UpdateTools();
        QCOMPARE(enabledTools(), QStringList({"NewListItem", "OpenListItem"}));
        QCOMPARE(picture("PublicItem"), QString("IconePublic32x32"));
        QCOMPARE(picture("FindReplaceTool"), QString("Find"));
        QCOMPARE(tool("PublicItem")->toolTip(), QString("Make the List private (crypted)"));
        QVERIFY(shows(w.BBHasChanged, "IconeUntouch20x20"));
        QCOMPARE(w.STNbrRecords->text(), QString("Number of item: 0"));
        QVERIFY(w.STListName->text().isEmpty());
        QVERIFY(table().isHidden());
        for (const QString& name : kAllTools)
            QVERIFY2(!Pictures::Icon(picture(name)).isNull(), qPrintable(name));
        // A second refresh changes nothing.
        const QStringList before = enabledTools();
        // Refreshing twice in a row must give the same set of enabled buttons as refreshing once.
        App::UpdateTools();
        QCOMPARE(enabledTools(), before);
    }

    void editAListThroughTheWindow()
    {
        ClassListFixture fx;
        MW& w = window();
        App::UpdateTools();
        newList(fx);
        // The table counts as shown once a new list exists, whether or not the window itself is on
        // screen.
        QVERIFY(table().isVisible() || !table().isHidden());
        QCOMPARE(w.STListName->text(), QString("CM1 B"));
        QCOMPARE(enabledTools(), QStringList({"PublicItem", "NewListItem", "OpenListItem", "MergeListItem", "AddItem",
                                              "ExcelImportItem"}));

        // Three pupils typed in lower case; the table sorts and capitalises them, and the change
        // marker and every save and export tool come on.
        addPupils(fx, {{"martin", "léa"}, {"dupont", "hugo"}, {"bernard", "chloé"}});
        QCOMPARE(shownNames(), QStringList({"Bernard", "Dupont", "Martin"}));
        QCOMPARE(w.STNbrRecords->text(), QString("Number of item: 3"));
        QVERIFY(shows(w.BBHasChanged, "IconeTouch20x20"));
        QCOMPARE(enabledTools(),
                 QStringList({"PublicItem", "NewListItem", "OpenListItem", "MergeListItem", "AddItem", "SaveListItem",
                              "SaveAsListItem", "FindReplaceTool", "ExcelImportItem", "ExcelExportItem", "PrintItem"}));

        // Modify by double click on Dupont: the row moves to its place by name.
        const int dupont = rowOf("Dupont");
        fx.dialogs.actions << ListAnswers::TypePupil("zola", "emile");
        // The single click first makes Dupont's row active; the double click then opens the change
        // dialog for that row with the queued answer "zola emile".
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cellCenter(dupont, 1));
        QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cellCenter(dupont, 1));
        QCOMPARE(w.ActiveRow, dupont);
        QCOMPARE(shownNames(), QStringList({"Bernard", "Martin", "Zola"}));
        // The record keeps its place in MyRecord (second) while its row moves to the end of the
        // sorted table.
        QCOMPARE(recordNames(), QStringList({"Martin Léa -", "Zola Emile -", "Bernard Chloé -"}));
        // The dialog's title goes back to "New item" after a change, so the next Add does not read
        // "Change item".
        QCOMPARE(NewItemDlg::Instance().windowTitle(), QString("New item"));

        // Swap Zola, then delete the ticked Bernard.
        clickRow(rowOf("Zola"));
        // A swap exchanges name and first name, so "Zola Emile" shows as "Emile" and sorts first.
        contextual("swap");
        QCOMPARE(shownNames(), QStringList({"Bernard", "Emile", "Martin"}));
        // A ticked row takes precedence over the active one: the delete removes Bernard, not the
        // row clicked last.
        PupilTable::SetTicked(table(), rowOf("Bernard"), true);
        contextual("delete");
        QCOMPARE(shownNames(), QStringList({"Emile", "Martin"}));
        QCOMPARE(w.STNbrRecords->text(), QString("Number of item: 2"));

        // Save: the list had no file, so the save dialog asks where.
        const QString path = fx.home.Documents() + "/CM1 B.orv";
        fx.files.answers = {path};
        // The fixture's file chooser returns the queued path; exactly one chooser is shown because
        // the list had no file yet.
        tool("SaveListItem")->trigger();
        QCOMPARE(fx.files.shown.size(), 1);
        QVERIFY(QFile::exists(path));
        // A successful save clears the change state, so Save greys out and the marker shows
        // untouched while Save As stays available.
        QVERIFY(!tool("SaveListItem")->isEnabled());
        QVERIFY(shows(w.BBHasChanged, "IconeUntouch20x20"));
        QVERIFY(tool("SaveAsListItem")->isEnabled());

        // Reopen after a change of the list.
        contextual("deselectall");
        clickRow(0);
        contextual("delete");
        QCOMPARE(shownNames(), QStringList({"Martin"}));
        // The No answer declines to save the deletion of Emile, and the chooser then reopens the
        // saved file, so the table shows Emile and Martin again.
        fx.boxes.answers = {MessageBoxes::NoPressed};
        fx.files.answers = {path};
        tool("OpenListItem")->trigger();
        QCOMPARE(shownNames(), QStringList({"Emile", "Martin"}));
        QCOMPARE(w.STListName->text(), QString("CM1 B"));
        QVERIFY(!tool("SaveListItem")->isEnabled());
        QVERIFY(!AListModule::state().Merge);
    }

    void toolbarButtonsRunTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("dialogs");
        // How many file choosers the button is expected to open; the named dialogs are the ones
        // the fixture records by class name.
        QTest::addColumn<int>("fileDialogs");
        QTest::newRow("new list") << "NewListItem" << QStringList{"NewListDlg"} << 0;
        QTest::newRow("add") << "AddItem" << QStringList{"NewItemDlg"} << 0;
        QTest::newRow("open") << "OpenListItem" << QStringList{} << 1;
        QTest::newRow("merge") << "MergeListItem" << QStringList{} << 1;
        QTest::newRow("save without file") << "SaveListItem" << QStringList{} << 1;
        QTest::newRow("save as") << "SaveAsListItem" << QStringList{} << 1;
        QTest::newRow("find") << "FindReplaceTool" << QStringList{"FindReplaceDlg"} << 0;
        QTest::newRow("import") << "ExcelImportItem" << QStringList{} << 1;
        QTest::newRow("export") << "ExcelExportItem" << QStringList{} << 1;
    }

    void toolbarButtonsRunTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, dialogs);
        QFETCH(int, fileDialogs);
        ClassListFixture fx;
        window();
        showList(kClass);
        // The list is marked changed before the refresh, so Save is enabled and commands that
        // first ask about unsaved changes do ask.
        App::state().SomeThingHasChanged = true;
        App::UpdateTools();
        // The No answer lets a command that asks about unsaved changes go on to its own dialog
        // without saving first.
        fx.boxes.answers = {MessageBoxes::NoPressed};
        tool(button)->trigger();
        QCOMPARE(fx.dialogs.shown, dialogs);
        QCOMPARE(fx.files.shown.size(), fileDialogs);
        // Whatever the button, the merge flag is off afterwards, including after the merge command
        // itself.
        QVERIFY(!AListModule::state().Merge);
    }

    void contextualMenuWording_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QStringList>("texts");
        // With no row ticked, the commands read in the singular and without "selected".
        QTest::newRow("none") << 0 << QStringList{"Change item",        "Swap item",    "Delete item",
                                                  "Select all",         "Deselect all", "Show the student's password.",
                                                  "Erase item password"};
        QTest::newRow("one")
            << 1
            << QStringList{"Change item",  "Swap selected item",           "Delete selected item",        "Select all",
                           "Deselect all", "Show the student's password.", "Erase selected item password"};
        QTest::newRow("two")
            << 2
            << QStringList{"Change item",  "Swap selected items",          "Delete selected items",        "Select all",
                           "Deselect all", "Show the student's password.", "Erase selected items password"};
    }

    void contextualMenuWording()
    {
        QFETCH(int, ticked);
        QFETCH(QStringList, texts);
        ClassListFixture fx;
        window();
        showList(kClass);
        // Ticks the first rows of the sorted table: one tick gives "selected item", two give
        // "selected items".
        for (int row = 0; row < ticked; ++row)
            PupilTable::SetTicked(table(), row, true);
        QMenu menu;
        window().Listbox1_ConstructContextualMenu(menu);
        QStringList shown, tags;
        for (const QAction* item : menu.actions()) {
            shown << item->text();
            tags << item->data().toString();
        }
        QCOMPARE(shown, texts);
        // The tags stay the same whatever the wording, which is why contextual() matches on them.
        QCOMPARE(tags, QStringList({"modify", "swap", "delete", "selectall", "deselectall", "showpsw", "erasepsw"}));
        // The window's NItems counts the ticked rows found while the menu was built.
        QCOMPARE(window().NItems, ticked);
        // Building the menu also stores the wording of the erase item in the module, as the last
        // text shows.
        QCOMPARE(AListModule::state().StrErasePsw, texts.last());
    }

    void noContextualMenuWithoutPupils()
    {
        ClassListFixture fx;
        window();
        showList({});
        QMenu menu;
        window().Listbox1_ConstructContextualMenu(menu);
        // With no pupils the menu has no item at all, so contextual() on such a list would fail.
        QVERIFY(menu.isEmpty());
    }

    void swapAndDelete_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("records");
        // With nothing ticked, swap acts on the active row: Dupont becomes "Hugo" in the table and
        // "Hugo Dupont tulipe" in the records, the password kept.
        QTest::newRow("swap active") << "swap" << QStringList{} << "Dupont"
                                     << QStringList{"Bernard", "Hugo", "Martin", "Petit"}
                                     << QStringList{"Martin Léa -", "Hugo Dupont tulipe", "Bernard Chloé -",
                                                    "Petit Nathan -"};
        // When rows are ticked, the ticked ones are swapped and the active row Bernard is left as
        // it was.
        QTest::newRow("swap ticked, not the active row")
            << "swap" << QStringList{"Martin", "Petit"} << "Bernard"
            << QStringList{"Bernard", "Dupont", "Léa", "Nathan"}
            << QStringList{"Léa Martin -", "Dupont Hugo tulipe", "Bernard Chloé -", "Nathan Petit -"};
        QTest::newRow("delete active") << "delete" << QStringList{} << "Bernard"
                                       << QStringList{"Dupont", "Martin", "Petit"}
                                       << QStringList{"Martin Léa -", "Dupont Hugo tulipe", "Petit Nathan -"};
        // The kept pupils are renumbered in the table's order and keep their passwords.
        QTest::newRow("delete ticked, active kept")
            << "delete" << QStringList{"Martin", "Bernard"} << "Petit" << QStringList{"Dupont", "Petit"}
            << QStringList{"Dupont Hugo tulipe", "Petit Nathan -"};
        // Deleting every pupil leaves an empty list, which still counts as changed but no longer
        // allows Save As.
        QTest::newRow("delete all ticked") << "delete" << QStringList{"Martin", "Bernard", "Dupont", "Petit"} << "Petit"
                                           << QStringList{} << QStringList{};
    }

    void swapAndDelete()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, ticked);
        QFETCH(QString, active);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, records);
        ClassListFixture fx;
        window();
        showList(kClass);
        // The click comes before the ticks so that the active row is set even when the test ticks
        // other rows.
        clickRow(rowOf(active));
        for (const QString& name : ticked)
            PupilTable::SetTicked(table(), rowOf(name), true);
        contextual(command);
        QCOMPARE(shownNames(), shown);
        QCOMPARE(recordNames(), records);
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(tool("SaveListItem")->isEnabled());
        // Save As is usable only while some record remains, as the delete-all row checks.
        QCOMPARE(tool("SaveAsListItem")->isEnabled(), !records.isEmpty());
        QCOMPARE(window().STNbrRecords->text(), "Number of item: " + QString::number(records.size()));
        // Each row's record index must point at a record with that row's name, so the table and
        // MyRecord agree after the command.
        for (int row = 0; row < table().rowCount(); ++row) {
            const qint32 index = PupilTable::RecordIndex(table(), row);
            QCOMPARE(AListModule::state().MyRecord[index].Name(), PupilTable::Text(table(), row, PupilTable::Name));
        }
    }

    void swapTwiceGivesBackTheRow()
    {
        ClassListFixture fx;
        window();
        showList(kClass);
        clickRow(rowOf("Petit"));
        // Remembers the row index; after the first swap this row shows "Nathan", which may sort
        // elsewhere.
        const int row = window().ActiveRow;
        contextual("swap");
        // The active row is moved to wherever "Nathan" now sits, so the second swap acts on the
        // same pupil.
        window().ActiveRow = rowOf("Nathan");
        contextual("swap");
        // Two swaps give back both the row's place and the original record text.
        QCOMPARE(PupilTable::Text(table(), row, PupilTable::Name), QString("Petit"));
        QCOMPARE(recordNames(),
                 QStringList({"Martin Léa -", "Dupont Hugo tulipe", "Bernard Chloé -", "Petit Nathan -"}));
    }

    void selectAllAndDeselectAllMarkNothing()
    {
        ClassListFixture fx;
        window();
        showList(kClass);
        contextual("selectall");
        // Select all ticks all four rows but is not a change of the list, so the change flag stays
        // off.
        QCOMPARE(AListModule::FindSeletedItems(), 4);
        QVERIFY(!App::state().SomeThingHasChanged);
        contextual("deselectall");
        QCOMPARE(AListModule::FindSeletedItems(), 0);
        // Ticks alone never enable Save.
        QVERIFY(!tool("SaveListItem")->isEnabled());
    }

    void showPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << "-"
                              << "This student has no password";
        // An empty password and "-" both count as no password for this message.
        QTest::newRow("empty") << ""
                               << "This student has no password";
        QTest::newRow("set") << "tulipe"
                             << "Password: tulipe";
    }

    void showPassword()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        ClassListFixture fx;
        window();
        showList({{"Dupont", "Hugo", password}, {"Martin", "Léa", "rose"}});
        // Martin's row (row 1) is ticked, yet the command reports the active row 0, Dupont, so
        // this command ignores ticks.
        PupilTable::SetTicked(table(), 1, true);
        clickRow(0);
        contextual("showpsw");
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, message);
        // The box is shown with no flags and no title, just the message.
        QCOMPARE(fx.boxes.shown[0].flags, 0);
        QVERIFY(fx.boxes.shown[0].title.isEmpty());
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    void erasePasswords_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("changed");
        QTest::newRow("active with password")
            << QStringList{} << "Dupont" << QStringList{"Martin Léa rose", "Dupont Hugo -", "Petit Nathan -"} << true;
        // Erasing a password that is already "-" changes nothing, so the change flag and Save stay
        // off.
        QTest::newRow("active without password")
            << QStringList{} << "Petit" << QStringList{"Martin Léa rose", "Dupont Hugo tulipe", "Petit Nathan -"}
            << false;
        // With ticks, only the ticked pupils lose their passwords; the active row Petit is not
        // used.
        QTest::newRow("ticked") << QStringList{"Martin", "Dupont"} << "Petit"
                                << QStringList{"Martin Léa -", "Dupont Hugo -", "Petit Nathan -"} << true;
    }

    void erasePasswords()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, active);
        QFETCH(QStringList, records);
        QFETCH(bool, changed);
        ClassListFixture fx;
        window();
        showList({{"Martin", "Léa", "rose"}, {"Dupont", "Hugo", "tulipe"}, {"Petit", "Nathan", "-"}});
        clickRow(rowOf(active));
        for (const QString& name : ticked)
            PupilTable::SetTicked(table(), rowOf(name), true);
        contextual("erasepsw");
        QCOMPARE(recordNames(), records);
        QCOMPARE(App::state().SomeThingHasChanged, changed);
        QCOMPARE(tool("SaveListItem")->isEnabled(), changed);
        // The erase clears every tick afterwards.
        QCOMPARE(AListModule::FindSeletedItems(), 0);
    }

    void modifyCancelledChangesNothing()
    {
        ClassListFixture fx;
        window();
        showList(kClass);
        clickRow(rowOf("Petit"));
        // The action runs when the dialog is shown: it checks that the dialog is titled for a
        // change and filled with Petit's names, then cancels.
        fx.dialogs.actions << [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Change item"));
            auto& dlg = static_cast<NewItemDlg&>(d);
            QCOMPARE(dlg.EFName->text(), QString("Petit"));
            QCOMPARE(dlg.EFFirstName->text(), QString("Nathan"));
            dlg.PBCancel->click();
        };
        contextual("modify");
        QCOMPARE(fx.dialogs.shown, QStringList({"NewItemDlg"}));
        QCOMPARE(shownNames(), QStringList({"Bernard", "Dupont", "Martin", "Petit"}));
        QVERIFY(!App::state().SomeThingHasChanged);
        // The title is reset to "New item" even when the change is cancelled.
        QCOMPARE(NewItemDlg::Instance().windowTitle(), QString("New item"));
    }

    // The active row is used only while it names a row: a double click on an
    // empty table, or a single-row command after rows went, does nothing.
    void singleRowCommandsNeedAnExistingRow_data()
    {
        QTest::addColumn<QString>("command");
        // Every command that works on the single active row rather than on ticked rows.
        for (const char* c : {"modify", "swap", "delete", "showpsw", "erasepsw"})
            QTest::newRow(c) << c;
    }

    void singleRowCommandsNeedAnExistingRow()
    {
        QFETCH(QString, command);
        ClassListFixture fx;
        window();
        showList(kClass);
        // Row 3 is the last row, Petit; deleting it leaves rows 0 to 2, so the active row 3 no
        // longer names a row.
        clickRow(3);
        QCOMPARE(window().ActiveRow, 3);
        clickRow(3);
        contextual("delete");
        // The change flag is cleared and the tools refreshed so that only what the command under
        // test does can turn them on again.
        App::state().SomeThingHasChanged = false;
        App::UpdateTools();
        const QStringList before = recordNames();
        // A queued answer that a wrongly opened change dialog would use; the empty list of shown
        // dialogs proves none opened.
        fx.dialogs.actions << ListAnswers::TypePupil("Zola", "Émile");
        contextual(command);
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(recordNames(), before);
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    void doubleClickOnEmptyTableDoesNothing()
    {
        ClassListFixture fx;
        newList(fx);
        QCOMPARE(table().rowCount(), 0);
        fx.dialogs.actions.clear();
        fx.dialogs.shown.clear();
        // The point lies in an empty viewport, on no cell, so the double click has no row to
        // change.
        QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, QPoint(100, 40));
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    // The password column lies beyond the table's width and is never
    // scrolled into view; cells are not edited in place.
    void passwordColumnStaysOutOfSight_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("clickColumn");
        // Four right arrows from the first column would go past the password column if it could
        // take the focus.
        QTest::newRow("right arrows") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << -1;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << -1;
        QTest::newRow("tab") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << -1;
        QTest::newRow("click first name") << QList<int>{} << int(PupilTable::FirstName);
        QTest::newRow("click then right") << QList<int>{Qt::Key_Right} << int(PupilTable::FirstName);
        // Typing a letter and pressing F2 are the usual ways to start editing a cell in place.
        QTest::newRow("typing") << QList<int>{Qt::Key_A, Qt::Key_F2} << int(PupilTable::Name);
    }

    void passwordColumnStaysOutOfSight()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, clickColumn);
        ClassListFixture fx;
        MW& w = window();
        showList(kClass);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        table().setFocus();
        if (clickColumn >= 0)
            clickRow(1, clickColumn);
        for (int key : keys)
            QTest::keyClick(&table(), Qt::Key(key));
        // A horizontal wheel step of -240 would scroll the table to the right if it could scroll
        // that way.
        QWheelEvent wheel(QPointF(100, 40), table().viewport()->mapToGlobal(QPointF(100, 40)), QPoint(),
                          QPoint(-240, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table().viewport(), &wheel);
        QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cellCenter(1, PupilTable::Name));
        QVERIFY(!table().horizontalScrollBar()->isVisible());
        QCOMPARE(table().horizontalScrollBar()->value(), 0);
        QCOMPARE(table().horizontalHeader()->offset(), 0);
        // The password column starts at or beyond the viewport's right edge, so none of it is
        // visible.
        QVERIFY(table().columnViewportPosition(PupilTable::Password) >= table().viewport()->width());
        // No line edit inside the table means no cell editor was opened.
        QVERIFY(!table().findChild<QLineEdit*>());
        QCOMPARE(shownNames(), QStringList({"Bernard", "Dupont", "Martin", "Petit"}));
        w.hide();
    }

    void passwordRowsAreBlue()
    {
        ClassListFixture fx;
        MW& w = window();
        showList({{"Dupont", "Hugo", "tulipe"}, {"Martin", "Léa", "-"}, {"Petit", "Nathan", ""}});
        // Clearing the selection keeps the selection colour from being mistaken for the blue of a
        // password row.
        table().clearSelection();
        const QImage image = w.grab().toImage();
        QVERIFY(bluePixels(image, rowOf("Dupont"), PupilTable::Name) > 0);
        QVERIFY(bluePixels(image, rowOf("Dupont"), PupilTable::FirstName) > 0);
        // Petit's password is empty, yet the row counts as blue like Dupont's; only "-" leaves a
        // row unmarked.
        QVERIFY(bluePixels(image, rowOf("Petit"), PupilTable::Name) > 0);
        QCOMPARE(bluePixels(image, rowOf("Martin"), PupilTable::Name), 0);
        QCOMPARE(bluePixels(image, rowOf("Martin"), PupilTable::FirstName), 0);
    }

    // A pupil chose his password in the exercise program while the list was
    // open. The window shows the list as it read it until the teacher's next
    // save; that save takes the password in, the pupil's row is drawn again
    // at once in the blue of a pupil with a password (seen in what the screen
    // holds, not in a new drawing of the window) and the commands know it.
    // Ticks stay.
    void passwordTakenInBySaveIsShown_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("public list") << QString() << QString();
        QTest::newRow("private list") << "alpha" << QString();
        QTest::newRow("pupil ticked") << QString() << "Martin";
        QTest::newRow("other pupil ticked") << "alpha"
                                            << "Petit";
    }

    void passwordTakenInBySaveIsShown()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, ticked);
        ClassListFixture fx;
        MW& w = window();
        // Martin has no password at first; Dupont has "tulipe".
        QList<Pupil> pupils = {{"Martin", "Léa"}, {"Dupont", "Hugo", "tulipe"}, {"Petit", "Nathan"}};
        const QString path = MakeList(fx.home.Documents() + "/CM1/List1.orv", pupils, listPassword);
        if (!listPassword.isEmpty())
            fx.dialogs.actions << PswAnswers::Type(listPassword);
        QVERIFY(ListDocument::ReadBinData(path));
        if (!ticked.isEmpty())
            PupilTable::SetTicked(table(), rowOf(ticked), true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        table().clearSelection();
        // Processes pending events and then takes what the screen holds, so only repaints the
        // window has already made are counted.
        const auto onScreen = [&w] {
            QCoreApplication::processEvents();
            return w.screen()->grabWindow(w.winId()).toImage();
        };
        QVERIFY(bluePixels(onScreen(), rowOf("Dupont"), PupilTable::Name) > 0);

        pupils[0].psw = "lilas";
        // Rewrites the file on disk with Martin's new password "lilas" while the window still
        // shows the list it read.
        MakeList(path, pupils, listPassword);
        // Until a save, the window still shows Martin without a password.
        QCOMPARE(bluePixels(onScreen(), rowOf("Martin"), PupilTable::Name), 0);

        // Saving through the menu item takes the password in from the file; no message box may
        // appear.
        w.Menus().Item("MenuSaveList")->trigger();
        QVERIFY(fx.boxes.dialogs.isEmpty());
        const QImage saved = onScreen();
        QVERIFY(bluePixels(saved, rowOf("Martin"), PupilTable::Name) > 0);
        QVERIFY(bluePixels(saved, rowOf("Martin"), PupilTable::FirstName) > 0);
        QCOMPARE(bluePixels(saved, rowOf("Petit"), PupilTable::Name), 0);
        // Ticks survive the save: one ticked row in the ticked cases, none otherwise.
        QCOMPARE(AListModule::FindSeletedItems(), ticked.isEmpty() ? 0 : 1);
        if (!ticked.isEmpty())
            QVERIFY(PupilTable::IsTicked(table(), rowOf(ticked)));

        clickRow(rowOf("Martin"));
        // The show command now reports the password taken in by the save.
        contextual("showpsw");
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("Password: lilas"));
        w.hide();
    }

    void dropMergesOnlyALocalClassListFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("merged");
        QTest::newRow("class list file") << "orv" << true;
        // Only the first of two dropped files is merged: Roux from the second file is absent from
        // the result.
        QTest::newRow("first of two class list files") << "two" << true;
        QTest::newRow("csv file") << "csv" << false;
        QTest::newRow("remote url") << "remote" << false;
        QTest::newRow("folder named .orv") << "folder" << false;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("no url") << "none" << false;
    }

    void dropMergesOnlyALocalClassListFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, merged);
        ClassListFixture fx;
        MW& w = window();
        showList({{"Martin", "Léa"}});
        const QString docs = fx.home.Documents();
        const QString first = writeList(docs + "/CE2.orv", {{"Zola", "Émile"}, {"Aubry", "Lou"}});
        const QString second = writeList(docs + "/CM2.orv", {{"Roux", "Paul"}});
        QFile csv(docs + "/CE2.csv");
        csv.open(QIODevice::WriteOnly);
        csv.write("Zola;Emile\n");
        csv.close();
        // A folder whose name ends in ".orv" checks that the extension alone is not enough to
        // accept a drop.
        QDir().mkpath(docs + "/Folder.orv");
        QList<QUrl> urls;
        // The "none" kind leaves the url list empty, so the drag carries no file.
        if (kind == "orv")
            urls = {QUrl::fromLocalFile(first)};
        else if (kind == "two")
            urls = {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)};
        else if (kind == "csv")
            urls = {QUrl::fromLocalFile(docs + "/CE2.csv")};
        else if (kind == "remote")
            urls = {QUrl("https://example.org/CE2.orv")};
        else if (kind == "folder")
            urls = {QUrl::fromLocalFile(docs + "/Folder.orv")};
        else if (kind == "missing")
            urls = {QUrl::fromLocalFile(docs + "/Gone.orv")};

        QCOMPARE(drop(urls), merged);
        QVERIFY(!AListModule::state().Merge);
        QVERIFY(fx.boxes.shown.isEmpty());
        if (merged) {
            // Merging adds Zola and Aubry to Martin; the table shows the three sorted by name.
            QCOMPARE(shownNames(), QStringList({"Aubry", "Martin", "Zola"}));
            QVERIFY(App::state().SomeThingHasChanged);
            QVERIFY(shows(w.BBHasChanged, "IconeTouch20x20"));
            QVERIFY(tool("SaveListItem")->isEnabled());
            QCOMPARE(w.STNbrRecords->text(), QString("Number of item: 3"));
            // The merge keeps the open list's name rather than taking the dropped file's.
            QCOMPARE(w.STListName->text(), QString("CM2 A"));
        } else {
            QCOMPARE(shownNames(), QStringList({"Martin"}));
            QVERIFY(!App::state().SomeThingHasChanged);
            QVERIFY(!tool("SaveListItem")->isEnabled());
        }
    }

    void dropOfAnEmptyListKeepsTheChangedState_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed") << true;
    }

    void dropOfAnEmptyListKeepsTheChangedState()
    {
        QFETCH(bool, changed);
        ClassListFixture fx;
        window();
        showList({{"Martin", "Léa"}});
        App::state().SomeThingHasChanged = changed;
        // An empty class-list file is still accepted as a drop, but adds no pupil.
        QVERIFY(drop({QUrl::fromLocalFile(writeList(fx.home.Documents() + "/Empty.orv", {}))}));
        // Since nothing was added, the change flag and Save keep whatever state they had before
        // the drop.
        QCOMPARE(App::state().SomeThingHasChanged, changed);
        QCOMPARE(tool("SaveListItem")->isEnabled(), changed);
    }

    void listNameClickRenamesTheList()
    {
        ClassListFixture fx;
        window();
        showList(kClass);
        // A click on the list name label opens the list-name dialog with no other dialog before
        // it.
        QTest::mouseClick(window().STListName, Qt::LeftButton);
        QCOMPARE(fx.dialogs.shown, QStringList({"NewListDlg"}));
    }

    void privateListShowsItsPicture()
    {
        ClassListFixture fx;
        window();
        showList(kClass);
        // Turning encryption on and refreshing switches the lock button to its private picture and
        // tooltip.
        AListModule::state().CryptageActif = true;
        AListModule::DoUpdate();
        QCOMPARE(picture("PublicItem"), QString("IconePrivate32x32"));
        QCOMPARE(tool("PublicItem")->toolTip(), QString("Make the List public"));
        QVERIFY(tool("PublicItem")->text().isEmpty());
        // Stores a picture of the window under this name.
        Snapshot(&window(), "MW-private-en");
    }

    // Closing the window asks about unsaved changes; Cancel keeps it open.
    void closingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("questions");
        QTest::newRow("nothing changed") << false << 0 << true << 0;
        QTest::newRow("don't save") << true << int(MessageBoxes::NoPressed) << true << 1;
        QTest::newRow("cancel") << true << int(MessageBoxes::CancelPressed) << false << 1;
    }

    void closingAsksAboutUnsavedChanges()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(int, questions);
        ClassListFixture fx;
        MW& w = window();
        showList(kClass);
        App::state().SomeThingHasChanged = changed;
        w.show();
        fx.boxes.answers = {answer};
        // close() returns whether the window closed; Cancel keeps it open and visible.
        QCOMPARE(w.close(), closed);
        QCOMPARE(fx.boxes.dialogs.size(), questions);
        QCOMPARE(w.isVisible(), !closed);
        // No answer to the question touches the list itself: its four records stay.
        QCOMPARE(AListModule::state().NbrRecords, 4);
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("newListTag");
        QTest::addColumn<QString>("count");
        QTest::newRow("en") << 0 << "List Name:" << QStringList{"S", "Name", "FirstName", "Psw"} << "Create a new List"
                            << "Number of item: 4";
        QTest::newRow("fr") << 1 << "Nom de la liste:" << QStringList{"S", "Nom", "Prénom", "Psw"}
                            << "Crée une nouvelle Liste"
                            << "Nombre d'items: 4";
        QTest::newRow("de") << 2 << "Name der Liste:" << QStringList{"S", "Name", "Vorname", "PSW"}
                            << "Eine Neue Liste machen"
                            << "Anzahl: 4";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QString, label);
        QFETCH(QStringList, headings);
        QFETCH(QString, newListTag);
        QFETCH(QString, count);
        ClassListFixture fx;
        MW& w = window();
        showList(kClass);
        // After the language changes, DoUpdate refreshes the window so labels, headings and
        // tooltips take the new texts.
        ApplyLangage(langage);
        AListModule::DoUpdate();
        QCOMPARE(w.STListNameStr->text(), label);
        QStringList shown;
        for (int column = 0; column < 4; ++column)
            shown << table().horizontalHeaderItem(column)->text();
        QCOMPARE(shown, headings);
        QCOMPARE(tool("NewListItem")->toolTip(), newListTag);
        QCOMPARE(w.STNbrRecords->text(), count);
        // Toolbar buttons show pictures only, never a caption, in every language.
        for (const QString& name : kAllTools)
            QVERIFY2(tool(name)->text().isEmpty(), qPrintable(name));
        // Every label shows its whole text.
        for (QLabel* l : {w.STListNameStr, w.STNbrRecords, w.STListName})
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
    }

    void snapshots_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << 0 << "MW-en";
        QTest::newRow("fr") << 1 << "MW-fr";
        QTest::newRow("de") << 2 << "MW-de";
    }

    void snapshots()
    {
        QFETCH(int, langage);
        QFETCH(QString, name);
        ClassListFixture fx(langage);
        MW& w = window();
        showList({{"Martin", "Léa"},
                  {"Dupont", "Hugo", "tulipe"},
                  {"Bernard", "Chloé"},
                  {"Petit", "Nathan"},
                  {"Durand", "Inès", "soleil"},
                  {"Leroy", "Jules"},
                  {"Moreau", "Camille"}});
        // Marking the list changed makes the snapshot show the changed marker and an enabled Save.
        App::state().SomeThingHasChanged = true;
        AListModule::DoUpdate();
        // Away from the pointer, so that no button shows its hover look.
        w.move(200, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Selecting Leroy gives each snapshot the same selected row.
        clickRow(rowOf("Leroy"));
        Snapshot(&w, name);
        w.hide();
    }

    void startUpOpensAFileGivenOnTheCommandLine_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("no file") << false;
        QTest::newRow("class list file") << true;
    }

    void startUpOpensAFileGivenOnTheCommandLine()
    {
        QFETCH(bool, withFile);
        ClassListFixture fx;
        const QString path = writeList(fx.home.Documents() + "/CM1 A.orv", {{"Zola", "Émile"}, {"Aubry", "Lou"}});
        // The command-line list holds the file path or nothing at all.
        Startup::Run(withFile ? QStringList{path} : QStringList{});
        MW& w = window();
        // The splash window shows the main window when it goes away; reading
        // a file sends it away at once.
        QCOMPARE(w.isVisible(), withFile);
        QCOMPARE(SplashScreen::Instance().isVisible(), !withFile);
        // The window title is fixed at start-up and does not depend on the file.
        QCOMPARE(w.windowTitle(), QString("Orvantelline  Version 1.0.0 (Build 1)"));
        QCOMPARE(AListModule::state().Listbox1, &table());
        QCOMPARE(AListModule::state().ProgrammeName, QString("Quimbalestradon"));
        QVERIFY(!ListDocument::state().LoadingNow);
        QVERIFY(CryptModule::state().CurrentPassWord);
        if (withFile) {
            QCOMPARE(shownNames(), QStringList({"Aubry", "Zola"}));
            QCOMPARE(w.STListName->text(), QString("CM1 A"));
            QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, path);
            QCOMPARE(w.STNbrRecords->text().right(1), QString("2"));
            QVERIFY(tool("SaveAsListItem")->isEnabled());
        } else {
            QVERIFY(table().isHidden());
            QVERIFY(w.STListName->text().isEmpty());
            // Without a file, the current file name is the module's initial file name.
            QCOMPARE(ListDocument::state().CurrentFileName, AListModule::state().StrInitFileName);
            QCOMPARE(enabledTools(), QStringList({"NewListItem", "OpenListItem"}));
        }
        QVERIFY(!App::state().SomeThingHasChanged);
        w.hide();
    }

    void printButtonPrintsTheList()
    {
        ClassListFixture fx;
        showList(kClass);
        QVERIFY(tool("PrintItem")->isEnabled());
        // The queued output path that the fixture's printing uses for the next print.
        fx.printing.prints << fx.home.Documents() + "/CM2 A.pdf";
        tool("PrintItem")->trigger();
        // Exactly one print dialog is shown for one press of the button.
        QCOMPARE(fx.printing.printsShown, 1);
        QVERIFY(QFile::exists(fx.home.Documents() + "/CM2 A.pdf"));
    }

    // A name longer than its label ends in an ellipsis at the window's edge.
    void longListNameIsElided()
    {
        ClassListFixture fx;
        MW& w = window();
        showList(kClass);
        // A name far wider than the label, so that elision must happen.
        const QString name = "CE2/CM1 Jaune, école élémentaire Jean Moulin de Saint-Rémy-de-Provence, année entière";
        ListDocument::state().STListName = name;
        AListModule::DoUpdate();
        // The text ends in an ellipsis and fits within the label's width.
        QVERIFY(w.STListName->text().endsWith(QString::fromUtf8("…")));
        QVERIFY(w.STListName->fontMetrics().horizontalAdvance(w.STListName->text()) <= w.STListName->width());
    }

    // The selected row's name, the current cell, is as white as its first name.
    void selectedRowIsDrawnWhole()
    {
        ClassListFixture fx;
        MW& w = window();
        showList(kClass);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickRow(rowOf("Martin"));
        // A picture of the viewport alone, so cell rectangles need no translation.
        const QImage picture = table().viewport()->grab().toImage();
        const auto whitest = [&](int column) {
            const QRect cell = table().visualRect(table().model()->index(rowOf("Martin"), column));
            int best = 0;
            // Three pixels are skipped on each side to leave out grid lines and the focus frame,
            // comparing only the cells' insides.
            for (int y = cell.top() + 3; y < cell.bottom() - 3; ++y)
                for (int x = cell.left() + 3; x < cell.right() - 3; ++x)
                    best = qMax(best, qGray(picture.pixel(x, y)));
            return best;
        };
        // The brightest grey level in the name cell must equal that in the first-name cell, so the
        // current cell is not drawn differently from the rest of the selected row.
        QCOMPARE(whitest(PupilTable::Name), whitest(PupilTable::FirstName));
        w.hide();
    }

    // The find dialog moves off the row it found, so that the row stays in sight.
    void findDialogLeavesTheRowFoundVisible()
    {
        ClassListFixture fx;
        MW& w = window();
        showList(kClass);
        w.move(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FindReplaceDlg& find = FindReplaceDlg::Instance();
        const int row = rowOf("Petit");
        const QRect cell = table().visualRect(table().model()->index(row, PupilTable::Name));
        // The row's top left in screen coordinates, taken before the dialog opens and moves.
        const QPoint rowTop = table().viewport()->mapToGlobal(cell.topLeft());
        fx.dialogs.actions << [&](QDialog& d) {
            // Over the row it is about to find.
            d.move(rowTop - QPoint(0, 40));
            find.EFStringToFind->setText("Petit");
            find.PBSearchNext->click();
        };
        tool("FindReplaceTool")->trigger();
        // The found row spans the viewport's full width at the cell's height, in screen
        // coordinates.
        const QRect found(table().viewport()->mapToGlobal(cell.topLeft()),
                          QSize(table().viewport()->width(), cell.height()));
        // After the search the dialog's frame, its title bar included, must not overlap that row.
        QVERIFY(!find.frameGeometry().intersects(found));
        w.hide();
    }
};

// Builds the application object and runs every private slot of the class as a test function.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
