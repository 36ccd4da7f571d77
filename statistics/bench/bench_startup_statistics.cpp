// Times Pendraquolix's start-up beside a bare Qt window (StartupBench.h).
//   bench_startup_statistics [rounds]
#include "SplashScreen.h"
#include "StartupBench.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    return StartupBench::Main(
        argc, argv, QStringLiteral("Pendraquolix"),
        [] {
            Startup::Run();
            SplashScreen::Instance().CacheSplashScreen();
        },
        QSize(1144, 727));
}
