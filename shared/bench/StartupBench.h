#pragma once
// The start-up benchmark every program has (bench/bench_startup*.cpp): the
// program from process start to an idle main window (the splash window sent
// away at once), beside a bare Qt program that shows one empty main window of
// the same size. Both are the benchmark's own executable, started anew for
// each round and alternated, so the two times differ only by what the program
// does. Prints both medians and their ratio, measured in one run. Not a test:
// run it by hand under a display (xvfb-run -a), else it uses the offscreen
// platform:  bench_startup... [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace StartupBench {

inline constexpr char kChild[] = "--child";

// Milliseconds from the start of a child process to its end.
inline double TimeChild(const QString& which, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild), which});
    child.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e6;
}

inline double Median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The benchmark's main: program names the program; start runs its start-up
// and sends the splash window away, which shows the main window; bare is the
// size of that window, toolbar and menu bar included.
inline int Main(int argc, char** argv, const QString& program, const std::function<void()>& start, QSize bare)
{
    if (argc == 3 && qstrcmp(argv[1], kChild) == 0) {
        QApplication app(argc, argv);
        if (QString::fromLatin1(argv[2]) == program) {
            start();
        } else {
            auto* window = new QMainWindow;
            window->resize(bare);
            window->show();
        }
        // Quit as soon as the event loop is idle.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 21;

    // A private home: the children write their preferences there.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // A first run of each, not counted: files come into the cache, and the
    // preferences file is written once.
    const QString bareName = QStringLiteral("bare");
    TimeChild(program, env);
    TimeChild(bareName, env);
    QList<double> ours, plain;
    for (int i = 0; i < rounds; ++i) {
        ours << TimeChild(program, env);
        plain << TimeChild(bareName, env);
    }
    const double o = Median(ours);
    const double b = Median(plain);
    const QString platform = env.contains(QStringLiteral("QT_QPA_PLATFORM"))
                                 ? env.value(QStringLiteral("QT_QPA_PLATFORM"))
                                 : QStringLiteral("display ") + env.value(QStringLiteral("DISPLAY"));
    out << "Start-up to an idle main window, median of " << rounds << " runs each, alternated (" << platform
        << "):\n"
        << "  " << program.leftJustified(16) << QString::number(o, 'f', 1) << " ms\n"
        << "  bare Qt window  " << QString::number(b, 'f', 1) << " ms\n"
        << "  ratio           " << QString::number(o / b, 'f', 2) << "\n";
    return 0;
}

} // namespace StartupBench
