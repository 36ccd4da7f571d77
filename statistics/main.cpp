// Pendraquolix, the statistics program.
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Startup::Run();
    return app.exec();
}
