/*
 * Shared test steps for the program shell. Row builders add QTest columns and rows, and the
 * matching check QFETCHes them, so a check must run in a test whose data function called its row
 * builder. The checks drive ShellStartup's open event, the SplashScreen singleton, named menu-bar
 * items and the print dialogs' script. Those that set QLocale's default for the open event set it
 * back to US English afterwards.
 */
#include "testsupport/ShellChecks.h"

#include "core/AutoLangModule.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "services/ShellStartup.h"
#include "services/SplashScreen.h"
#include "testsupport/TestSupport.h"
#include "widgets/PrintDialogs.h"
#include "widgets/ProgramMenuBar.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    int shown = 0;
    // Returning false never filters the event: the widget still handles Show as usual.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

// The items of the recent-files submenu from first to before end.
void addRecentItems(QStringList& names, int first, int end)
{
    // With first 0 and end 3, this appends SubMenu0, SubMenu1 and SubMenu2; end itself is
    // excluded.
    for (int k = first; k < end; ++k)
        names << QString("SubMenu%1").arg(k);
}

} // namespace

void SetSystemLanguage(int langage)
{
    // Indexed by langage, so only 0, 1 and 2 are valid.
    const QLocale::Language systems[] = {QLocale::English, QLocale::French, QLocale::German};
    QLocale::setDefault(QLocale(systems[langage]));
}

void WindowLanguageRows()
{
    QTest::addColumn<int>("langage");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("welcome");
    QTest::newRow("English") << 0 << "en"
                             << "Wellcome in";
    QTest::newRow("French") << 1 << "fr"
                            << "Bienvenue dans";
    QTest::newRow("German") << 2 << "de"
                            << "Willkommen";
}

void SnapshotSplash(const QString& prefix)
{
    // Reads the current row's columns, so it must run inside a test fed by WindowLanguageRows.
    QFETCH(QString, suffix);
    QFETCH(QString, welcome);
    SplashScreen& splash = SplashScreen::Instance();
    QVERIFY(splash.STSplash->text().startsWith(welcome));
    Snapshot(&splash, prefix + suffix);
    splash.CacheSplashScreen();
}

void OpenInTheRowLanguage(const ShellStartup::Program& program, const QString& splashPrefix)
{
    QFETCH(int, langage);
    SetSystemLanguage(langage);
    ShellStartup::OpenEvent(program);
    // The default is restored right after the open event, before the checks. A failing QCOMPARE
    // returns early and would otherwise leave the system language changed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(SabirBasic::state().Langage, langage);
    SnapshotSplash(splashPrefix);
}

void CheckOpenEvent(const ShellStartup::Program& program, QSize splashSize, const QString& title,
                    const std::function<void()>& inFront)
{
    QWidget& w = program.mainWindow();
    // The window is hidden first so the counter sees the open event's own Show. A count of 1 at
    // the end proves the later hide requests showed it no more.
    w.hide();
    ShowCounter counter;
    w.installEventFilter(&counter);
    ShellStartup::OpenEvent(program);
    SplashScreen& splash = SplashScreen::Instance();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.TimerSplash.isActive());
    QCOMPARE(splash.size(), splashSize);
    // The program's backdrop picture fills the splash window.
    QVERIFY(splash.autoFillBackground());
    QVERIFY(!splash.palette().brush(QPalette::Window).texture().isNull());
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), title);
    QVERIFY(splash.STSplash->text().endsWith("\n" + title + " !"));
    inFront();

    // Calls the splash timer's action directly instead of waiting for the timer to fire.
    splash.TimerSplash_Action();
    QVERIFY(!splash.isVisible());
    QVERIFY(w.isVisible());
    // Both hide requests arrive after the splash is already gone; neither may give the main window
    // another Show.
    Shell::CacheSplashScreen(*program.app);
    SplashScreen::CacheIfVisible();
    QCOMPARE(counter.shown, 1);
    w.removeEventFilter(&counter);
}

void StoredLanguageRows()
{
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<bool>("followsSystem");
    QTest::newRow("German stored") << "0"
                                   << "Willkommen" << false;
    QTest::newRow("automatic: the system's") << "1"
                                             << "Bienvenue dans" << true;
}

void CheckStoredLanguageAtStart(const ShellStartup::Program& program, QStringList lines)
{
    QFETCH(QString, automatic);
    QFETCH(QString, welcome);
    QFETCH(bool, followsSystem);
    // Index 7 gets "2", German in the langage numbering, and index 18 gets the row's automatic
    // choice, so lines needs at least 19 entries.
    lines[7] = "2";
    lines[18] = automatic;
    // On a French system, the row storing "1" must follow the system and greet in French, while
    // "0" keeps the stored German.
    QLocale::setDefault(QLocale(QLocale::French));
    WriteFile(program.app->PrefFile, PreferenceReader::Bytes(lines));
    ShellStartup::OpenEvent(program);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(AutoLangModule::state().Automatic, followsSystem);
    QVERIFY(SplashScreen::Instance().STSplash->text().startsWith(welcome + "\n"));
}

QStringList ListReaderMenuNames(bool preferences)
{
    QStringList names{"FichierMenu", "MenuOpenRecent"};
    addRecentItems(names, 0, 15);
    names << "UntitledSeparator"
          << "MenuSuppress"
          << "FilePrtOptions"
          << "FileQuit"
          << "EditMenu"
          << "EditUndo"
          << "UntitledMenu1"
          << "EditCut"
          << "EditCopy"
          << "EditPaste"
          << "EditEffacer"
          << "UntitledMenu0"
          << "EditSelectAll"
          << "MenuTools"
          << "MenuShowHideTools"
          << "AideMenu"
          << "AideHelp";
    // AidePreferences goes between AideHelp and the separator before AideApropos.
    if (preferences)
        names << "AidePreferences";
    names << "UntitledSeparator0"
          << "AideApropos"
          << "MenuCheckUpdate";
    return names;
}

QStringList ListReaderBoundNames(bool preferences, bool updateFirst)
{
    QStringList names;
    if (preferences)
        names << "AidePreferences";
    names << "AideApropos"
          << "FilePrtOptions"
          << "AideHelp"
          << "MenuShowHideTools";
    // The recent items are bound in two runs, 0 to 9 and 10 to 14, with the update check and the
    // deletion item between them.
    addRecentItems(names, 0, 10);
    if (updateFirst)
        names << "MenuCheckUpdate"
              << "MenuSuppress";
    else
        names << "MenuSuppress"
              << "MenuCheckUpdate";
    addRecentItems(names, 10, 15);
    return names;
}

void CheckListReaderMenuBar(const QStringList& names, bool preferences)
{
    // names must match the expected order exactly before each one is looked up.
    QCOMPARE(names, ListReaderMenuNames(preferences));
    for (const QString& name : names)
        QVERIFY2(ProgramMenuBar::Find(name), qPrintable(name));
    QVERIFY(!ProgramMenuBar::Find("MenuOpenRecent")->isVisible());
    QVERIFY(!ProgramMenuBar::Find("MenuTools")->isVisible());
    QVERIFY(!ProgramMenuBar::Find("MenuShowHideTools")->isVisible());
}

void PageSetupRows()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("landscape confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void CheckPageSetup(const ShellState& app)
{
    QFETCH(bool, confirmed);
    // width and height are read before the dialog so the checks below can compare before and
    // after.
    QVERIFY(app.PrinterExist);
    const int width = app.PrintableWidthInPixels;
    const int height = app.PrintableHeightInPixels;
    PrintDialogs::Script script;
    // Only the confirmed row queues a landscape answer; the cancelled row queues none.
    if (confirmed)
        script.pageSetups << QPageLayout::Landscape;
    ProgramMenuBar::Find("FilePrtOptions")->trigger();
    QCOMPARE(script.pageSetupsShown, 1);
    // Orientation becomes 2 after landscape and stays 1 otherwise, so the program must start in
    // portrait.
    QCOMPARE(app.Orientation, confirmed ? 2 : 1);
    // Landscape must widen the printable area and change its height, while a cancel must leave the
    // height as it was.
    QCOMPARE(app.PrintableWidthInPixels > width, confirmed);
    QCOMPARE(app.PrintableHeightInPixels == height, !confirmed);
    QVERIFY(app.PrinterExist);
}

void SnapshotMenus(QMainWindow& window, const QString& prefix, const QString& suffix)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* top : bar->actions()) {
        // Hidden menus, such as Tools, are skipped.
        if (!top->isVisible())
            continue;
        QMenu* menu = top->menu();
        menu->popup(window.mapToGlobal(bar->actionGeometry(top).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Each item's text must be narrower than the menu in the menu's font, except separators
        // and empty items. On failure the item's text is the message.
        for (const QAction* item : menu->actions())
            QVERIFY2(item->isSeparator() || item->text().isEmpty()
                         || menu->fontMetrics().horizontalAdvance(item->text()) < menu->width(),
                     qPrintable(item->text()));
        Snapshot(menu, prefix + top->objectName() + "-" + suffix);
        menu->hide();
    }
}
