/*
 * Helpers shared by the suite's tests: module resets, language switching, data rows, window
 * pictures, whole-file reads and writes, kernel read counters, and strange file-system entries
 * along with how their state is recorded. Most of them return an empty string, false or -1 on
 * failure rather than failing the test. MakeOddEntry builds the entries, and EntryState records
 * them so a test can compare before and after.
 */
#include "testsupport/TestSupport.h"

#include "core/CryptModule.h"
#include "core/FileNames.h"
#include "core/ModuleState.h"
#include "core/SabirBasic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

void ResetAll() { ModuleStates::ResetAll(); }

// SetLangage takes no argument, so the language goes into the state first.
void ApplyLangage(int langage)
{
    SabirBasic::state().Langage = langage;
    SabirBasic::SetLangage();
}

void LanguageRows()
{
    QTest::addColumn<int>("langage");
    // The values 0, 1 and 2 follow the order en, fr, de.
    QTest::newRow("en") << 0;
    QTest::newRow("fr") << 1;
    QTest::newRow("de") << 2;
}

void Snapshot(QWidget* window, const QString& name)
{
    // An unset or empty variable skips the picture, so ordinary runs write nothing.
    const QString dir = qEnvironmentVariable("SUITE_SNAPSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void SnapshotShown(QWidget& window, const QString& name)
{
    window.show();
    // If the window is never exposed, QVERIFY records the failure and returns, so no picture is
    // saved.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Snapshot(&window, name);
    window.hide();
}

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A marker instead of an empty array lets a comparison tell an unreadable file from an empty
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as failure, and the file may then hold part of the bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString ShortFile()
{
    QFile file(QStringLiteral("/sys/devices/system/cpu/online"));
    // The file qualifies only when readAll returns fewer bytes than size() reports; if it cannot
    // be opened or reads in full, the result is empty.
    return file.open(QIODevice::ReadOnly) && file.readAll().size() < file.size() ? file.fileName() : QString();
}

qint64 BytesRead()
{
    // Read with the system's calls alone: nothing else read meanwhile.
    const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[512];
    // One byte is kept free for the terminator so that strstr stays inside the buffer; an rchar
    // line beyond the first 511 bytes reads as -1.
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return -1;
    text[got] = '\0';
    const char* at = std::strstr(text, "rchar: ");
    // The 7 characters of "rchar: " are skipped; for example, "rchar: 12345\n" gives 12345.
    return at ? std::strtoll(at + 7, nullptr, 10) : -1;
}

void OddEntryRows(const QStringList& kinds)
{
    QTest::addColumn<QString>("entry");
    // Each row is named by its kind's own text.
    for (const QString& kind : kinds)
        QTest::newRow(kind.toUtf8().constData()) << kind;
}

bool WrittenAgo(const QString& path, int seconds)
{
    // Access and modification times are both set to now minus seconds: 60 gives a minute ago, and
    // -60 gives a minute ahead.
    const time_t when = ::time(nullptr) - seconds;
    const timespec times[2] = {{when, 0}, {when, 0}};
    // AT_SYMLINK_NOFOLLOW dates a link itself rather than its target.
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

void MoveLeftoverClock(int seconds)
{
    // The moved time is captured once, so every later call of Now returns the same value.
    const qint64 now = FileNames::Now() + seconds;
    FileNames::state().Now = [now] { return now; };
}

// Any kind not listed below returns false, as does any failed step.
bool MakeOddEntry(const QString& kind, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const QString beside = QFileInfo(path).absolutePath();
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(native.constData(), 0666) == 0;
    if (kind == QLatin1String("link to /dev/zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(beside + QStringLiteral("/missing"), path);
    if (kind == QLatin1String("link to a file"))
        return !WriteFile(beside + QStringLiteral("/elsewhere"), QByteArray()).isEmpty()
               && QFile::link(beside + QStringLiteral("/elsewhere"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("another account's file"))
        return !WriteFile(path, QByteArray()).isEmpty() && ::chmod(native.constData(), 0600) == 0;
    if (kind == QLatin1String("hard link to a private file")) {
        const QByteArray target = QFile::encodeName(beside + QStringLiteral("/private"));
        // The target is written, restricted to 0600, and then linked, so the target and the link
        // share one inode with two links.
        return !WriteFile(QFile::decodeName(target), "private").isEmpty() && ::chmod(target.constData(), 0600) == 0
               && ::link(target.constData(), native.constData()) == 0;
    }
    if (kind == QLatin1String("socket")) {
        // Bound by its name in its folder, which a socket's address holds
        // whatever the folder's path; the entry stays once it is closed.
        const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path must also fit the terminating zero, which the zero-initialised address already
        // supplies.
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // Binding by the bare name needs the working directory to be the entry's folder, so the
        // current one is opened first so it can be returned to.
        const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = here >= 0 && socket >= 0 && ::chdir(QFile::encodeName(beside).constData()) == 0
                           && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
        if (here >= 0) {
            const bool back = ::fchdir(here) == 0;
            ::close(here);
            // The call succeeds only if the socket was bound and the working directory was
            // restored; if the current directory could not be opened, it fails.
            return bound && back;
        }
        return false;
    }
    return false;
}

QString EntryState(const QString& path)
{
    struct stat st;
    // lstat describes a link itself, not what it points to.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    // The mode is printed in octal, so a regular file with permissions 0644 shows as 100644; only
    // regular files have their bytes added, in hex.
    return QStringLiteral("mode %1 owner %2 inode %3 links %4 size %5 bytes %6")
        .arg(st.st_mode, 0, 8)
        .arg(st.st_uid)
        .arg(st.st_ino)
        .arg(st.st_nlink)
        .arg(st.st_size)
        .arg(S_ISREG(st.st_mode) ? QString::fromLatin1(ReadFile(path).toHex()) : QString());
}

QString HeldPassword()
{
    // ShowPsw is applied to the local copy, never to the password the module holds.
    TPsw copy = *CryptModule::state().CurrentPassWord;
    copy.ShowPsw();
    return copy.Text();
}
