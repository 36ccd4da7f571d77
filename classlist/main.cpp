// Orvantelline, the class-list program.
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Startup::Run(app.arguments().mid(1));
    return app.exec();
}
