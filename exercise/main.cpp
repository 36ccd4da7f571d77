// Quimbalestradon, the exercise program: one instance per user, which a
// second start brings to the front.
#include "exercise/MW.h"
#include "exercise/Startup.h"
#include "services/InstanceServer.h"

#include <QApplication>

using namespace exercise;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return InstanceServer::Run(app, QStringLiteral("Quimbalestradon"), [](const QStringList&) {
        ShellStartup::Run(Startup::Program());
        return &MW::Instance();
    });
}
