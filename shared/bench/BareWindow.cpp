// The start-up bench's yardstick: a program of the toolkit alone (it links
// Qt Widgets and nothing of the suite) that shows one empty main window and,
// with SUITE_PAINT_LOG set, tells its first paint as "main" (PaintLog.h)
// and quits.
//   bench_bare_window [width height]
#include "widgets/PaintLog.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc == 3)
        window.resize(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt());
    PaintLog::Watch(window, QStringLiteral("main"), [&app] { app.quit(); });
    window.show();
    return app.exec();
}
