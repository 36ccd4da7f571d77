// Times Orvantelline's start-up beside a bare Qt window (StartupBench.h).
//   bench_startup [rounds]
#include "SplashScreen.h"
#include "StartupBench.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    return StartupBench::Main(
        argc, argv, QStringLiteral("Orvantelline"),
        [] {
            Startup::Run({});
            SplashScreen::Instance().CacheSplashScreen();
        },
        QSize(700, 660));
}
