#include "services/ShellStartup.h"

#include "core/AutoLangModule.h"
#include "core/CryptModule.h"
#include "core/MenuItems.h"
#include "core/OpenRecentModule_200.h"
#include "core/Placement.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "services/NetworkData.h"
#include "services/ProgramTitle.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"
#include "widgets/PaintLog.h"
#include "widgets/ProgramMenuBar.h"
#include "widgets/PswDlg.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QWidget>

namespace ShellStartup {

namespace {

void run(const std::function<void()>& step)
{
    if (step)
        step();
}

// The main window centred on the available area below the title bar
// allowance, its size kept.
void firstPlacement(QWidget& window, const ShellState& app)
{
    window.setGeometry(Placement::FirstPlacement(AvailableArea(), window.size(), app.WindowBarHeight));
}

// The texts in the system's language, the update check off and the main
// window's place kept as the stored one; then the shell's services installed
// (the preferences writer, the splash window's going away), the preferences
// file read over the defaults in force, the scale derived and the stored
// language applied.
void readSettings(const Program& program, const QWidget& window)
{
    ShellState& app = *program.app;
    SabirBasic::State& basic = SabirBasic::state();
    basic.Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();
    SparkleModule::state().CheckAtStart = false;
    basic.MWLeft = window.geometry().left();
    basic.MWTop = window.geometry().top();
    app.PreferencesFileInUse = false;
    app.WritePreferences = program.writePreferences;
    app.CacheSplashScreen = &SplashScreen::CacheIfVisible;
    program.readPreferences();
    app.Scale = app.Longueur / 500;
    SabirBasic::SetLangage();
}

// Loads the update framework (with the check at start when asked) and shows
// the update item of the menu bar as the program wants it.
void initSparkle(const Program& program)
{
    SparkleModule::InitSparkle(program.updateItem);
    ShowItem(MenuItems::MenuCheckUpdate, SparkleModule::state().MenuCheckUpdateVisible);
}

// For the start-up bench, when it asks (PaintLog): the first paints of the
// splash window and of the main window told; the splash window sent away at
// its first paint, as at a click, and the program ended at the main window's.
void timePaints(QWidget& mainWindow)
{
    if (!PaintLog::Asked())
        return;
    PaintLog::Watch(SplashScreen::Instance(), QStringLiteral("splash"),
                    [] { SplashScreen::Instance().CacheSplashScreen(); });
    PaintLog::Watch(mainWindow, QStringLiteral("main"), [] { QCoreApplication::quit(); });
}

// The desktop's logging out asks cancelClose (true keeps the session).
void routeLogout(const std::function<bool()>& cancelClose)
{
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, qApp,
        [cancelClose](QSessionManager& session) {
            if (cancelClose())
                session.cancel();
        },
        Qt::DirectConnection);
}

} // namespace

void RegisterLanguageRoutines(bool toolPalette)
{
    SharedWindows::Register(toolPalette);
    SparkleModule::Register();
    CryptModule::Register();
    PswDlg::Register();
    OpenRecentModule_200::Register();
}

void ProcessStart(const Program& program)
{
    // The desktop's accessibility first (the toolkit would set it up at the
    // first change a control reports): where no message bus is named, finding
    // one forks a helper process. A fork makes every page the program holds
    // copy-on-write, and the next write to each is a fault: here, while the
    // program is small, that costs far less than amid the main window's
    // making (about 50 ms less to the main window's first paint on a display
    // without a session bus).
    QAccessible::isActive();
    InstallProgram(program.module);
    MyFiles::_Initialize(program.fileTypes);
    program.mainWindow();
}

void OpenEvent(const Program& program)
{
    ShellState& app = *program.app;
    SabirBasic::State& basic = SabirBasic::state();
    QWidget& window = program.mainWindow();
    app.PrefVersion = program.prefVersion;
    ShowItem(MenuItems::MenuTools, program.toolsMenu);
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    basic.PaperScaling = false;
    if (program.arrangePreferences)
        program.arrangePreferences(basic.PaperScaling);
    run(program.beforePlacement);
    app.WindowBarHeight = 20;
    firstPlacement(window, app);

    program.locatePreferences();
    app.Longueur = kReferenceLength;
    app.Unit = 0;
    app.Orientation = 1;
    run(program.defaults);
    RegisterLanguageRoutines(program.toolPalette);
    readSettings(program, window);

    run(program.settled);
    SplashScreen::Instance().ShowWelcome();
    Shell::DefaultPrinter(app);
    NetworkData::ReadLater();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    ShowItem(MenuItems::MenuShowHideTools, false);
    initSparkle(program);
    CryptModule::ResetPasswords();
    run(program.last);
}

void Run(const Program& program)
{
    ProcessStart(program);
    timePaints(program.mainWindow());
    OpenEvent(program);
    routeLogout(program.cancelClose);
}

QRect AvailableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void ShowItem(const char* name, bool visible)
{
    if (QAction* item = ProgramMenuBar::Find(QString::fromLatin1(name)))
        item->setVisible(visible);
}

} // namespace ShellStartup
