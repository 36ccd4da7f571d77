#include "services/ShellStartup.h"

#include "core/AutoLangModule.h"
#include "core/Placement.h"
#include "widgets/PaintLog.h"
#include "widgets/ProgramMenuBar.h"
#include "core/SabirBasic.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"
#include "widgets/SuiteStyle.h"
#include "core/TextEncoding.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <future>
#include <thread>

namespace ShellStartup {

void ReadFontsAhead()
{
    // Reading it twice at once is safe: the configuration read last is dropped.
    std::thread([] { FcInit(); }).detach();
}

void PrepareAhead(const QList<SvgPictures::Drawing>& firstShown)
{
    // The desktop's accessibility first (the toolkit would set it up at the
    // first change a control reports), before the threads below start: where
    // no message bus is named, finding one forks a helper process. A fork
    // makes every page the program holds copy-on-write, and the next write to
    // each is a fault: here, while the program is small and alone, that costs
    // about half what it costs amid the main window's making.
    QAccessible::isActive();
    SuiteStyle::Install();
    SvgPictures::DrawAhead(firstShown);
    // Waited for at the end of the run, should it still be under way.
    static const std::future<void> encoding = std::async(std::launch::async, [] { TextEncoding::macRoman(); });
}

QRect AvailableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void FirstPlacement(QWidget& window, const ShellState& app)
{
    window.setGeometry(Placement::FirstPlacement(AvailableArea(), window.size(), app.WindowBarHeight));
}

void ReadSettings(ShellState& app, const QWidget& window, const std::function<bool()>& write,
                  const std::function<void()>& read)
{
    SabirBasic::State& basic = SabirBasic::state();
    basic.Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();
    SparkleModule::state().CheckAtStart = false;
    basic.MWLeft = window.geometry().left();
    basic.MWTop = window.geometry().top();
    app.PreferencesFileInUse = false;
    app.WritePreferences = write;
    app.CacheSplashScreen = &SplashScreen::CacheIfVisible;
    read();
    app.Scale = app.Longueur / 500;
    SabirBasic::SetLangage();
}

void InitSparkle()
{
    SparkleModule::InitSparkle();
    ShowItem(SparkleModule::kMenuCheckUpdate, SparkleModule::state().MenuCheckUpdateVisible);
}

void RouteLogout(const std::function<bool()>& cancelClose)
{
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, qApp,
        [cancelClose](QSessionManager& session) {
            if (cancelClose())
                session.cancel();
        },
        Qt::DirectConnection);
}

void TimePaints(QWidget& mainWindow)
{
    PaintLog::Watch(SplashScreen::Instance(), QStringLiteral("splash"),
                    [] { SplashScreen::Instance().CacheSplashScreen(); });
    PaintLog::Watch(mainWindow, QStringLiteral("main"), [] { QCoreApplication::quit(); });
}

void ShowItem(const char* name, bool visible)
{
    if (QAction* item = ProgramMenuBar::Find(QString::fromLatin1(name)))
        item->setVisible(visible);
}

} // namespace ShellStartup
