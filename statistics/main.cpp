// Pendraquolix, the statistics program: one instance per user, which a
// second start brings to the front.
#include "InstanceServer.h"
#include "MW.h"
#include "ShellStartup.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ShellStartup::ReadFontsAhead();
    QApplication app(argc, argv);
    return InstanceServer::Run(app, QStringLiteral("Pendraquolix"), [](const QStringList&) {
        Startup::Run();
        return &MW::Instance();
    });
}
