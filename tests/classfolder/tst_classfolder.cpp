// A class folder set up as the README says, on a fresh Debian 12: the
// README's commands, read from README.md, run as written by root on a system
// of the test's own (WithOwnSystem), where adduser made the accounts (a
// teacher, two pupils, an account of no class) and every login gets the
// umask Debian gives it (022, whatever /etc/login.defs says). Then the
// programs' own save and store run as those accounts: the teacher's first
// save makes the list folder tree in the class folder, each pupil stores
// his first password and saves his results there, the teacher saves the
// list a pupil wrote last. What each account may then do is asked of the
// kernel as that account (runuser ... test): the class writes the list and
// every folder, the teacher reads every results file, and the account of
// no class reads and writes nothing there.
#include "core/ClassListChanges.h"
#include "testsupport/AccessLists.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const QStringList kPupils{"pupil1", "pupil2"};

// The commands the README gives to set up a class folder: the first block
// (lines indented by four blanks) after the heading of that paragraph,
// before the next heading; none where there is no such block.
QString readmeCommands()
{
    const QStringList lines = QString::fromUtf8(ReadFile(SUITE_SOURCE_DIR "/README.md")).split('\n');
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith("**Setting up a class folder"))
        ++at;
    for (++at; at < lines.size() && !lines[at].startsWith("    "); ++at)
        if (lines[at].startsWith("#") || lines[at].startsWith("**"))
            return {};
    QStringList block;
    for (; at < lines.size() && (lines[at].startsWith("    ") || lines[at].isEmpty()); ++at)
        block << lines[at].mid(4);
    return block.join('\n').trimmed();
}

// A program run to its end: its exit code (-1 when it did not end by
// itself) and what it wrote to its output (its errors go to the test's).
struct Ran {
    int code = -1;
    QByteArray output;
};

Ran run(const QStringList& arguments)
{
    Ran ran;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return ran;
    QList<QByteArray> native;
    for (const QString& argument : arguments)
        native << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& argument : native)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            ran.output.append(buffer, n);
        else if (errno != EINTR)
            break;
    ::close(out[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        ran.code = WEXITSTATUS(status);
    return ran;
}

// The same as account, the way an administrator runs a program as another
// account: its groups, its home.
Ran runAs(const QString& account, const QStringList& arguments)
{
    return run(QStringList{"runuser", "-u", account, "--"} + arguments);
}

// The home folder of account, as the system's account database gives it.
QString homeOf(const QString& account)
{
    const passwd* entry = ::getpwnam(account.toLocal8Bit().constData());
    return entry ? QFile::decodeName(entry->pw_dir) : QString();
}

// The entries of entries for which test, a condition of the shell on the
// entry "$e" (test(1) commands), holds, asked of the kernel as account.
QStringList whereAs(const QString& account, const QString& test, const QStringList& entries)
{
    const Ran asked = runAs(
        account, QStringList{"sh", "-c", "for e; do if " + test + "; then echo \"$e\"; fi; done", "sh"} + entries);
    if (asked.code != 0)
        return {"<" + QString::fromLocal8Bit(asked.output) + ">"};
    return QString::fromLocal8Bit(asked.output).split('\n', Qt::SkipEmptyParts);
}

// Sets the class folder up with commands, the class works in it, and what
// each account may do is asked; each fault found is told. True when none.
bool classFolderWorks(const QString& commands)
{
    QStringList faults;
    const auto check = [&faults](const Ran& ran, const QString& what) {
        if (ran.code != 0)
            faults << what + " ended with " + QString::number(ran.code) + ":\n" + QString::fromLocal8Bit(ran.output);
        return ran.code == 0;
    };
    const auto tell = [&faults] {
        for (const QString& fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        return faults.isEmpty();
    };
    // What every login gets on Debian 12 as installed.
    ::umask(022);
    for (const QString& account : kPupils + QStringList{"teacher", "outsider"})
        if (!check(run({"adduser", "--quiet", "--disabled-password", "--comment", "", account}), "adduser " + account))
            return tell();
    if (!check(run({"bash", "-e", "-c", commands}), "the README's commands"))
        return tell();

    const QString data = "/Documents/QuimbalestradonData/";
    const Ran made = runAs("teacher", {CLASSFOLDER_TEACHER, "new"});
    const QString teachersPath = QString::fromLocal8Bit(made.output).section('\n', 0, 0);
    if (!check(made, "the teacher's first save") || !teachersPath.startsWith(homeOf("teacher") + data)) {
        faults << "the teacher's list is not in his data folder: " + teachersPath;
        return tell();
    }
    const QString inData = teachersPath.mid(homeOf("teacher").size() + data.size());
    for (qsizetype i = 0; i < kPupils.size(); ++i) {
        const QString number = QString::number(i + 1);
        check(runAs(kPupils[i],
                    {CLASSFOLDER_PUPIL, homeOf(kPupils[i]) + data + inData, "Pupil" + number, "Kim", "pw" + number}),
              kPupils[i] + "'s password store and series");
    }
    check(runAs("teacher", {CLASSFOLDER_TEACHER, "save", teachersPath}), "the teacher's save");

    const QString folder = QFileInfo(homeOf("teacher") + data).canonicalFilePath();
    const QString list = QFileInfo(teachersPath).canonicalFilePath();
    const QList<ClassListChanges::Pupil> pupils = PupilsOnDisk(list, QString());
    if (pupils.size() != 3 || pupils[0].password != "pw1" || pupils[1].password != "pw2"
        || pupils[2].name != "Teacher1")
        faults << "the list does not hold both passwords and the teacher's pupil";
    QStringList entries{folder};
    QStringList folders{folder};
    QStringList results;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        entries << it.next();
        if (it.fileInfo().isDir())
            folders << it.filePath();
        else if (it.fileName().endsWith(".sec"))
            results << it.filePath();
    }
    if (results.size() != kPupils.size())
        faults << "results files: " + results.join(", ");
    for (const QString& account : kPupils + QStringList{"teacher"}) {
        const QStringList refused = whereAs(account, "! test -r \"$e\" || ! test -w \"$e\"", QStringList{list})
                                    + whereAs(account, "! test -w \"$e\" || ! test -x \"$e\"", folders);
        if (!refused.isEmpty())
            faults << account + " may not read and write: " + refused.join(", ");
    }
    if (const QStringList unread = whereAs("teacher", "! test -r \"$e\"", results); !unread.isEmpty())
        faults << "the teacher may not read: " + unread.join(", ");
    if (const QStringList open = whereAs("outsider", "test -r \"$e\" || test -w \"$e\"", entries); !open.isEmpty())
        faults << "an account of no class may read or write: " + open.join(", ");
    return tell();
}

} // namespace

class TestClassFolder : public QObject {
    Q_OBJECT
private slots:
    void readmeSetUpServesTheClassAlone()
    {
        const QString commands = readmeCommands();
        QVERIFY2(!commands.isEmpty(), "README.md gives no commands to set up a class folder");
        QVERIFY2(!QStandardPaths::findExecutable("setfacl").isEmpty(),
                 "setfacl is missing (./suite.sh installs Debian's acl package)");
        const QTemporaryDir probe;
        if (const QString why = RightsTestReason(probe.path(), true); !why.isEmpty())
            QSKIP(qPrintable(why));
        QString why;
        const std::optional<bool> works = WithOwnSystem([&commands] { return classFolderWorks(commands); }, why);
        if (!works)
            QSKIP(qPrintable(why));
        QVERIFY(*works);
    }
};

QTEST_MAIN(TestClassFolder)
#include "tst_classfolder.moc"
