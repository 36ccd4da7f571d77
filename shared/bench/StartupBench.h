#pragma once
// The start-up benchmark every program has (bench/bench_startup*.cpp): the
// program from process start to an idle main window (the splash window sent
// away at once; the child tells when its event loop is first idle), and to
// the end of its process (its exit included), beside a bare Qt program that
// shows one empty main window of the same size. Both are the benchmark's own executable, started anew for
// each round and alternated, so the two times differ only by what the program
// does. Prints the medians and their ratios, measured in one run. Not a test:
// run it by hand under a display (xvfb-run -a), else it uses the offscreen
// platform:  bench_startup... [rounds]
#include "services/ShellStartup.h"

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

// Milliseconds from the start of a child process to the word it writes
// once its event loop is idle, and to its end (its exit included).
struct Times {
    double idle = 0, end = 0;
};

inline Times TimeChild(const QString& which, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild), which});
    bool idle = false;
    while (!idle && (child.canReadLine() || child.waitForReadyRead(60000)))
        while (!idle && child.canReadLine())
            idle = child.readLine().trimmed() == "idle";
    Times times;
    times.idle = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(60000);
    times.end = timer.nsecsElapsed() / 1e6;
    return times;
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
        // As the program's main does, before the application object.
        const bool ours = QString::fromLatin1(argv[2]) == program;
        if (ours)
            ShellStartup::ReadFontsAhead();
        QApplication app(argc, argv);
        if (ours) {
            start();
        } else {
            auto* window = new QMainWindow;
            window->resize(bare);
            window->show();
        }
        // Tell the time as soon as the event loop is idle, then quit.
        QTimer::singleShot(0, &app, [&app] {
            QTextStream(stdout) << "idle" << Qt::endl;
            app.quit();
        });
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
    QList<double> oursIdle, plainIdle, oursEnd, plainEnd;
    for (int i = 0; i < rounds; ++i) {
        const Times o = TimeChild(program, env);
        const Times b = TimeChild(bareName, env);
        oursIdle << o.idle;
        oursEnd << o.end;
        plainIdle << b.idle;
        plainEnd << b.end;
    }
    const QString platform = env.contains(QStringLiteral("QT_QPA_PLATFORM"))
                                 ? env.value(QStringLiteral("QT_QPA_PLATFORM"))
                                 : QStringLiteral("display ") + env.value(QStringLiteral("DISPLAY"));
    const auto line = [&out](const QString& what, double o, double b) {
        out << "  " << what.leftJustified(34) << QString::number(o, 'f', 1) << " ms beside "
            << QString::number(b, 'f', 1) << " ms: " << QString::number(o / b, 'f', 2) << " x\n";
    };
    out << program << " beside a bare Qt window, medians of " << rounds << " runs each, alternated (" << platform
        << "):\n";
    line(QStringLiteral("to an idle main window"), Median(oursIdle), Median(plainIdle));
    line(QStringLiteral("to the end of the process"), Median(oursEnd), Median(plainEnd));
    return 0;
}

} // namespace StartupBench
