// The programs' start-up as a user meets it: each program, built beside this
// bench in bin/, started as a process of its own, timed from that start to
// the first paint of its splash window and to the first paint of its main
// window (the single-instance check, the splash window and everything
// between included), beside bench_bare_window, a program of Qt Widgets alone
// that shows one empty window of the main window's size. The programs tell
// their paints through SUITE_PAINT_LOG (widgets/PaintLog.h): with it the
// splash window goes away at its first paint, as at a click, and the
// program quits at the main window's first paint. Each round starts a
// program and the bare window one after the other, in a private home with
// private XDG folders, so that every start is a first one (no instance
// running). Prints, per program, the median, least and most of each time,
// and the ratios of the medians beside the goal. Not a test: run it by hand,
// under a display (xvfb-run -a) or else on the offscreen platform.
//   bench_startup [rounds] [program...]   (21 rounds, the three programs)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

struct Program {
    QString name;
    // Its main window's size: the bare window's.
    int width, height;
};

const QList<Program> kPrograms = {
    {QStringLiteral("Orvantelline"), 700, 660},
    {QStringLiteral("Quimbalestradon"), 880, 529},
    {QStringLiteral("Pendraquolix"), 1144, 727},
};

// What a user would not feel: each first paint less than a tenth of a
// second after the bare window's, the least delay one sees.
constexpr char kGoal[] = "each at most +100 ms beside the bare window";
// What it printed on one machine while fonts, pictures and the text
// encoding were still prepared on threads of their own.
constexpr char kBefore[] = "splash 1.48-1.67 x (+24-32 ms), main window 1.68-1.95 x (+34-46 ms)";

qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from a process's start to its first paint, and to its main
// window's.
struct Paints {
    double first = 0, main = 0;
};

// Starts exe with arguments in env, waits for its end and reads the paints
// it told; nothing when it failed or told no main window's paint.
std::optional<Paints> Run(const QString& exe, const QStringList& arguments, QProcessEnvironment env, const QString& log)
{
    QFile::remove(log);
    env.insert(QStringLiteral("SUITE_PAINT_LOG"), log);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 start = Now();
    child.start(exe, arguments);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    QFile told(log);
    if (!told.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::optional<double> first, main;
    for (const QByteArray& line : told.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        const double ms = (words[1].toLongLong() - start) / 1e6;
        if (!first)
            first = ms;
        if (words[0] == "main")
            main = ms;
    }
    if (!main)
        return std::nullopt;
    return Paints{*first, *main};
}

struct Spread {
    double median, least, most;
};

Spread SpreadOf(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.first(), times.last()};
}

QString Ms(double ms) { return QString::number(ms, 'f', 1).rightJustified(7); }

QString Row(const QString& what, const Spread& s)
{
    return QStringLiteral("  %1%2%3%4\n").arg(what.leftJustified(30), Ms(s.median), Ms(s.least), Ms(s.most));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = app.arguments().mid(1);
    int rounds = 21;
    if (!arguments.isEmpty() && arguments.first().toInt() > 0)
        rounds = arguments.takeFirst().toInt();
    QList<Program> programs;
    for (const Program& program : kPrograms)
        if (arguments.isEmpty() || arguments.contains(program.name))
            programs << program;
    if (programs.isEmpty()) {
        out << "usage: bench_startup [rounds] [Orvantelline|Quimbalestradon|Pendraquolix...]\n";
        return 2;
    }

    const QDir bin(QCoreApplication::applicationDirPath());
    const QString bare = bin.filePath(QStringLiteral("bench_bare_window"));
    // A private home, folders and runtime folder (the instance sockets).
    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString platform = env.contains(QStringLiteral("QT_QPA_PLATFORM"))
                                 ? env.value(QStringLiteral("QT_QPA_PLATFORM"))
                                 : QStringLiteral("display ") + env.value(QStringLiteral("DISPLAY"));
    const QString log = home.filePath(QStringLiteral("paints"));

    out << "Start-up beside a bare Qt window, " << rounds << " rounds, alternated (" << platform
        << "); ms from the process's start:\n";
    for (const Program& program : programs) {
        const QString exe = bin.filePath(program.name);
        const QStringList size = {QString::number(program.width), QString::number(program.height)};
        // A first round of each, not counted: the files come into the
        // cache, the program's preferences file is written.
        Run(exe, {}, env, log);
        Run(bare, size, env, log);
        QList<double> splash, main, bareFirst;
        for (int i = 0; i < rounds; ++i) {
            const std::optional<Paints> ours = Run(exe, {}, env, log);
            const std::optional<Paints> plain = Run(bare, size, env, log);
            if (!ours || !plain) {
                out << (ours ? QStringLiteral("bench_bare_window") : program.name)
                    << " failed or painted no main window\n";
                return 1;
            }
            splash << ours->first;
            main << ours->main;
            bareFirst << plain->first;
        }
        const Spread s = SpreadOf(splash), m = SpreadOf(main), b = SpreadOf(bareFirst);
        out << program.name << ", beside a bare window of " << program.width << " x " << program.height << ":\n"
            << QString(32, u' ') << " median   least    most\n";
        out << Row(QStringLiteral("splash window's first paint"), s)
            << Row(QStringLiteral("main window's first paint"), m)
            << Row(QStringLiteral("bare window's first paint"), b);
        out << "  ours / bare: splash " << QString::number(s.median / b.median, 'f', 2) << " x (+"
            << QString::number(s.median - b.median, 'f', 1) << " ms), main window "
            << QString::number(m.median / b.median, 'f', 2) << " x (+" << QString::number(m.median - b.median, 'f', 1)
            << " ms); goal: " << kGoal << "; before: " << kBefore << "\n";
        out.flush();
    }
    return 0;
}
