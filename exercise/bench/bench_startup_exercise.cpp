// Times Quimbalestradon's start-up beside a bare Qt window (StartupBench.h).
//   bench_startup_exercise [rounds]
#include "services/SplashScreen.h"
#include "bench/StartupBench.h"
#include "exercise/Startup.h"

using namespace exercise;

int main(int argc, char** argv)
{
    return StartupBench::Main(
        argc, argv, QStringLiteral("Quimbalestradon"),
        [] {
            Startup::Run();
            SplashScreen::Instance().CacheSplashScreen();
        },
        QSize(880, 529));
}
