// Times Orvantelline from process start to an idle main window (the splash
// window sent away at once), beside a bare Qt program that shows one empty
// window of the same size: both are this executable, started anew for each
// round, so the two times differ only by what the class-list program does.
// Prints both medians and their ratio. Not a test: run it by hand.
//   bench_startup [rounds]
#include "SplashScreen.h"
#include "Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

constexpr char kChild[] = "--child";

// One child run: the window shown, then quit as soon as the event loop is idle.
int runChild(QApplication& app, const QString& which)
{
    if (which == QLatin1String("orvantelline")) {
        Startup::Run({});
        SplashScreen::Instance().CacheSplashScreen();
    } else {
        // The main window's size, toolbar and menu bar included.
        auto* window = new QMainWindow;
        window->resize(700, 660);
        window->show();
    }
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

// Milliseconds from the start of the child process to its end.
double timeChild(const QString& which, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild), which});
    child.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kChild) == 0) {
        QApplication app(argc, argv);
        return runChild(app, QString::fromLatin1(argv[2]));
    }
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 15;

    // A private home: the children write their preferences there.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // A first run of each, not counted: files come into the cache, and the
    // preferences file is written once.
    timeChild(QStringLiteral("orvantelline"), env);
    timeChild(QStringLiteral("bare"), env);
    QList<double> ours, bare;
    for (int i = 0; i < rounds; ++i) {
        ours << timeChild(QStringLiteral("orvantelline"), env);
        bare << timeChild(QStringLiteral("bare"), env);
    }
    const double o = median(ours);
    const double b = median(bare);
    out << "Start-up to an idle main window, median of " << rounds << " runs (platform "
        << env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default")) << "):\n"
        << "  Orvantelline   " << QString::number(o, 'f', 1) << " ms\n"
        << "  bare Qt window " << QString::number(b, 'f', 1) << " ms\n"
        << "  ratio          " << QString::number(o / b, 'f', 2) << "\n";
    return 0;
}
