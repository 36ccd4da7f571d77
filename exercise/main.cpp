// Quimbalestradon, the exercise program: one instance per user, which a
// second start brings to the front.
#include "services/InstanceServer.h"
#include "exercise/MW.h"
#include "services/ShellStartup.h"
#include "exercise/Startup.h"

#include <QApplication>

using namespace exercise;

int main(int argc, char* argv[])
{
    ShellStartup::ReadFontsAhead();
    QApplication app(argc, argv);
    return InstanceServer::Run(app, QStringLiteral("Quimbalestradon"), [](const QStringList&) {
        Startup::Run();
        return &MW::Instance();
    });
}
