// Pendraquolix, the statistics program: one instance per user, which a
// second start brings to the front.
#include "services/InstanceServer.h"
#include "statistics/MW.h"
#include "statistics/Startup.h"

#include <QApplication>

using namespace statistics;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return InstanceServer::Run(app, QStringLiteral("Pendraquolix"), [](const QStringList&) {
        ShellStartup::Run(Startup::Program());
        return &MW::Instance();
    });
}
