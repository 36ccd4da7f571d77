// Orvantelline, the class-list program: one instance per user, to which a
// second start hands the class lists it was given.
#include "classlist/MW.h"
#include "classlist/Quit.h"
#include "classlist/Startup.h"
#include "services/InstanceServer.h"

#include <QApplication>

using namespace classlist;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return InstanceServer::Run(
        app, QStringLiteral("Orvantelline"),
        [](const QStringList& files) {
            Startup::Run(files);
            return &MW::Instance();
        },
        &App::Event_OpenDocument);
}
