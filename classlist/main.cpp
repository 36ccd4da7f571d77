// Orvantelline, the class-list program: one instance per user, to which a
// second start hands the class lists it was given.
#include "InstanceServer.h"
#include "MW.h"
#include "Quit.h"
#include "ShellStartup.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ShellStartup::ReadFontsAhead();
    QApplication app(argc, argv);
    return InstanceServer::Run(
        app, QStringLiteral("Orvantelline"),
        [](const QStringList& files) {
            Startup::Run(files);
            return &MW::Instance();
        },
        &App::Event_OpenDocument);
}
