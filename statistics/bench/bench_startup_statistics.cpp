// Times Pendraquolix's start-up beside a bare Qt window (StartupBench.h).
//   bench_startup_statistics [rounds]
#include "services/SplashScreen.h"
#include "bench/StartupBench.h"
#include "statistics/Startup.h"

using namespace statistics;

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
