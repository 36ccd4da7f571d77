// Times Orvantelline's start-up beside a bare Qt window (StartupBench.h).
//   bench_startup [rounds]
#include "services/SplashScreen.h"
#include "bench/StartupBench.h"
#include "classlist/Startup.h"

using namespace classlist;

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
