// Pendraquolix, the statistics program: one instance per user, which a
// second start brings to the front.
#include "services/InstanceServer.h"
#include "statistics/MW.h"
#include "services/ShellStartup.h"
#include "statistics/Startup.h"

#include <QApplication>

using namespace statistics;

int main(int argc, char* argv[])
{
    ShellStartup::ReadFontsAhead();
    QApplication app(argc, argv);
    return InstanceServer::Run(app, QStringLiteral("Pendraquolix"), [](const QStringList&) {
        Startup::Run();
        return &MW::Instance();
    });
}
