// Times the writes of a class list in a school whose account database lists
// 20,000 or 200,000 accounts, 3,000 pupils of them in one group and 450 in
// another, beside the same write with this computer's own accounts, both
// measured in this run:
// the teacher's save of a list of his own (a write that keeps its file's
// owner and group, as every program's write of its own files), a pupil's
// first store into the teacher's list, shared with the pupils' group through
// its access list (in a 0646 list every pupil of so large a group would be
// named, more than the file system holds), the teacher's first save of a list
// a pupil wrote last, shared with the pupils through its access list, and a
// pupil's first store into the teacher's list in a class folder (of the
// pupils' group, setgid, with the default access list a class folder is
// given; the teacher in the pupils' group): the everyday write of a class,
// which keeps the list's group and changes its owner; and a group change:
// a pupil's first store into the teacher's 0646 list (his group reading, the
// others reading and writing) in a folder that gives no group, each account
// of the pupil's primary group whose access that changes weighed, by a
// pupil of the group of 450 (each named) and of the group of 3,000 (more
// than the file system's list holds: refused, timed all the same). The other
// writes lie in a folder open to everyone, the teacher in no group but his
// own.
// Each write is the first of a program run of its own (a process made for
// it, as the account), through ClassListLock::Hold as the programs write:
// the list read again and written. The school's database is bound over /etc
// in a mount namespace of the bench's own (WithAccounts, which needs root).
// Each is made with the database's files answering at once, then as a
// directory server answers: each look-up of a user or a group and each
// start of an enumeration a round trip late, and each 256 entries an
// enumeration gives (a directory's client fetches them in such batches), or
// each entry (one that fetches them one by one). Prints, for each, the
// median time of the whole write and of the lock held, the processor time
// it took (user and system, all its threads) and what the write added to
// the program's resident memory, the school's beside the computer's own,
// and their ratio; and the school's write's code where it was refused. Not
// a test: run it by hand, as root, for the schools of at most accounts (all
// of them where it is not given), the writes whose name holds writes (all
// where it is not given):
//   bench_largeschool [rounds [accounts [writes]]]
#include "bench/Timing.h"
#include "core/ClassListLock.h"
#include "core/WholeFiles.h"
#include "testsupport/AccessLists.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How long each request to the database is held back, in microseconds, and
// how many entries of an enumeration make one request (none: the
// enumeration's entries come at once).
std::atomic<int> delayUs = 0;
std::atomic<int> entriesPerRequest = 0;

void answerLate()
{
    if (const int us = delayUs; us > 0)
        ::usleep(useconds_t(us));
}

// An enumeration's entry: every entriesPerRequest-th is a request.
void nextEntry()
{
    static thread_local int entries = 0;
    if (const int per = entriesPerRequest; per > 0 && ++entries % per == 0)
        answerLate();
}

template <class Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The database's calls, each answered late: they stand in front of the
// system's own.
extern "C" {
void setpwent()
{
    answerLate();
    next<void (*)()>("setpwent")();
}
void setgrent()
{
    answerLate();
    next<void (*)()>("setgrent")();
}
struct passwd* getpwent()
{
    nextEntry();
    return next<struct passwd* (*)()>("getpwent")();
}
struct group* getgrent()
{
    nextEntry();
    return next<struct group* (*)()>("getgrent")();
}
int getgrouplist(const char* user, gid_t group, gid_t* groups, int* count)
{
    answerLate();
    return next<int (*)(const char*, gid_t, gid_t*, int*)>("getgrouplist")(user, group, groups, count);
}
int getpwuid_r(uid_t user, struct passwd* entry, char* buffer, size_t size, struct passwd** found)
{
    answerLate();
    return next<int (*)(uid_t, struct passwd*, char*, size_t, struct passwd**)>("getpwuid_r")(user, entry, buffer, size,
                                                                                              found);
}
int getpwnam_r(const char* name, struct passwd* entry, char* buffer, size_t size, struct passwd** found)
{
    answerLate();
    return next<int (*)(const char*, struct passwd*, char*, size_t, struct passwd**)>("getpwnam_r")(name, entry, buffer,
                                                                                                    size, found);
}
int getgrgid_r(gid_t group, struct group* entry, char* buffer, size_t size, struct group** found)
{
    answerLate();
    return next<int (*)(gid_t, struct group*, char*, size_t, struct group**)>("getgrgid_r")(group, entry, buffer, size,
                                                                                            found);
}
}

namespace {

constexpr uid_t kTeacher = 6000;
constexpr gid_t kPupils = 6100;
constexpr uid_t kFirstPupil = 6001;
// A smaller group of pupils (450), the primary group of each.
constexpr gid_t kSmallClass = 6200;
constexpr uid_t kFirstOfSmallClass = 10001;

// The school: the teacher, with inClass in the pupils' group as in a class
// folder's class, 3,000 pupils of the pupils' group, 450 of the smaller
// group, and accounts of groups of their own up to size.
QList<TestAccount> school(int size, bool inClass)
{
    QList<TestAccount> accounts{{kTeacher, kTeacher, inClass ? QList<gid_t>{kPupils} : QList<gid_t>{}}};
    for (uid_t pupil = kFirstPupil; pupil < kFirstPupil + 3000; ++pupil)
        accounts << TestAccount{pupil, kPupils, {}};
    for (uid_t pupil = kFirstOfSmallClass; pupil < kFirstOfSmallClass + 450; ++pupil)
        accounts << TestAccount{pupil, kSmallClass, {}};
    for (uid_t other = 20000; accounts.size() < size; ++other)
        accounts << TestAccount{other, other, {}};
    return accounts;
}

// A write: who writes, the list it finds (owner, group, mode, access list
// in hex), the folder it lies in (group, mode, the default access list it
// gives what is made in it, in hex) and whether the school's teacher is in
// the pupils' group.
struct Write {
    const char* name;
    TestAccount writer;
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* acl;
    gid_t folderGroup;
    mode_t folderMode;
    const char* folderDefaultAcl;
    bool teacherInClass;
};

// A folder open to everyone, of root's group.
constexpr gid_t kOpenGroup = 0;
constexpr mode_t kOpenMode = 0777;
// The default access list `setfacl -m d:u::rwx,d:g::rwx,d:o::---` gives a
// class folder: its files' owner and group read and write whatever the
// umask, the others nothing.
constexpr char kClassFolderDefault[] = "02000000 01000700ffffffff 04000700ffffffff 20000000ffffffff";

const Write kWrites[] = {
    {"a write of one's own file",
     {kTeacher, kTeacher, {}},
     kTeacher,
     kTeacher,
     0644,
     "",
     kOpenGroup,
     kOpenMode,
     "",
     false},
    {"a pupil's first store",
     {kFirstPupil + 1, kPupils, {}},
     kTeacher,
     kTeacher,
     0660,
     "02000000 01000600ffffffff 04000400ffffffff 08000600d4170000 10000600ffffffff 20000000ffffffff",
     kOpenGroup,
     kOpenMode,
     "",
     false},
    {"the teacher's first save",
     {kTeacher, kTeacher, {}},
     kFirstPupil,
     kPupils,
     0660,
     "02000000 01000600ffffffff 0200060070170000 04000600ffffffff 10000600ffffffff 20000000ffffffff",
     kOpenGroup,
     kOpenMode,
     "",
     false},
    {"a pupil's first store in a class folder",
     {kFirstPupil + 1, kPupils, {}},
     kTeacher,
     kPupils,
     0660,
     "",
     kPupils,
     02770,
     kClassFolderDefault,
     true},
    {"a group change, 450 to weigh",
     {kFirstOfSmallClass + 1, kSmallClass, {}},
     kTeacher,
     kTeacher,
     0646,
     "",
     kOpenGroup,
     kOpenMode,
     "",
     false},
    {"a group change, 3,000 to weigh",
     {kFirstPupil + 1, kPupils, {}},
     kTeacher,
     kTeacher,
     0646,
     "",
     kOpenGroup,
     kOpenMode,
     "",
     false},
};

// How the database answers: each request delayUs late, each
// entriesPerRequest entries of an enumeration a request; the runs a figure
// is the median of, at most (each entry a request, a write that goes
// through 200,000 accounts takes minutes); the sources the switch names for
// a login's groups (WithAccounts; none: the system's own), a directory's
// beside the files, so that each login's groups are asked of it.
struct Directory {
    const char* name;
    int delayUs;
    int entriesPerRequest;
    int mostRounds;
    const char* groupSources;
};

const Directory kDirectories[] = {
    {"the database's files, answered at once", 0, 0, 1000, ""},
    {"a directory answering each 256 entries 2 ms late", 2000, 256, 1000, "files directory"},
    {"a directory answering each entry 0.2 ms late", 200, 1, 1, "files directory"},
};

// The resident memory of this process, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * double(::sysconf(_SC_PAGESIZE));
}

// The processor time this process took so far, user and system, in ms.
double processorMs()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + double(usage.ru_utime.tv_usec)
            + double(usage.ru_stime.tv_usec))
           / 1e3;
}

struct Figures {
    double whole = 0;
    double held = 0;
    double processor = 0;
    // What the write added to the resident memory, in MB.
    double grown = 0;
    // 0 where it was written, else the code it was refused with.
    int code = 0;
};

// One write, the first of a run of its own, in a fresh folder of the write's
// folder group, mode and default access list, in the school of accounts
// (the switch naming groupSources for a login's groups, where given) or,
// where they are none, with this computer's own; its figures, or nothing
// where it could not be made.
std::optional<Figures> once(const Write& w, const QList<TestAccount>& accounts, const QByteArray& groupSources)
{
    QTemporaryDir dir;
    OpenToEveryone(dir.path());
    const QByteArray folder = QFile::encodeName(dir.path());
    if (::chown(folder.constData(), uid_t(-1), w.folderGroup) != 0 || ::chmod(folder.constData(), w.folderMode) != 0
        || (*w.folderDefaultAcl && !SetAccessList(dir.path(), w.folderDefaultAcl, true)))
        return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("List1.orv"));
    const QByteArray native = QFile::encodeName(path);
    if (WriteFile(path, QByteArray(2000, 'l')).isEmpty() || ::chown(native.constData(), w.owner, w.group) != 0
        || ::chmod(native.constData(), w.mode) != 0 || (*w.acl && !SetAccessList(path, w.acl)))
        return std::nullopt;
    int told[2];
    if (::pipe(told) != 0)
        return std::nullopt;
    const auto write = [&] {
        return AsAccount(w.writer,
                         [&] {
                             const double resident = residentBytes();
                             const double processor = processorMs();
                             QElapsedTimer whole, held;
                             whole.start();
                             Figures f;
                             const int code = ClassListLock::Hold(path, [&](ClassListLock& lock) {
                                 held.start();
                                 const int written = lock.Taken() == ClassListLock::Status::Held
                                                         ? lock.Write(lock.Read(1 << 20).bytes)
                                                         : lock.Code();
                                 f.held = Timing::MsSince(held);
                                 return written;
                             });
                             f.whole = Timing::MsSince(whole);
                             f.processor = processorMs() - processor;
                             f.grown = (residentBytes() - resident) / 1e6;
                             f.code = code;
                             return ::write(told[1], &f, sizeof f) == sizeof f;
                         })
               == std::optional<bool>(true);
    };
    QString why;
    const bool done = accounts.isEmpty()
                          ? write()
                          : WithAccounts(accounts, write, why, groupSources) == std::optional<bool>(true);
    ::close(told[1]);
    Figures f;
    const bool read = ::read(told[0], &f, sizeof f) == sizeof f;
    ::close(told[0]);
    if (!done || !read)
        return std::nullopt;
    return f;
}

// The median figures of rounds writes; the code of the last.
Figures median(const Write& w, const QList<TestAccount>& accounts, const QByteArray& groupSources, int rounds)
{
    QList<double> whole, held, processor, grown;
    int code = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::optional<Figures> f = once(w, accounts, groupSources);
        if (!f)
            qFatal("%s not made", w.name);
        whole << f->whole;
        held << f->held;
        processor << f->processor;
        grown << f->grown;
        code = f->code;
    }
    return {Timing::Median(whole), Timing::Median(held), Timing::Median(processor), Timing::Median(grown), code};
}

// How a write came out: nothing where written, else the code it was refused
// with.
QString outcome(const Figures& f) { return f.code == 0 ? QString() : QStringLiteral(" (refused: %1)").arg(f.code); }

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (const QString why = AccessListsReason(QDir::tempPath()); !OtherAccountReason().isEmpty() || !why.isEmpty())
        qFatal("%s", qPrintable(OtherAccountReason().isEmpty() ? why : OtherAccountReason()));
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    const int most = argc > 2 ? QByteArray(argv[2]).toInt() : 200000;
    const QByteArray writes = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    QTextStream out(stdout);
    out << "the first write of a run (ms; processor time in ms; resident memory it added, MB), median of " << rounds
        << " runs: a school's accounts, 3,000 pupils in one group, beside this computer's own\n";
    for (const int size : {20000, 200000}) {
        if (size > most)
            continue;
        const QList<TestAccount> schools[] = {school(size, false), school(size, true)};
        out << size << " accounts\n";
        for (const Directory& d : kDirectories) {
            delayUs = d.delayUs;
            entriesPerRequest = d.entriesPerRequest;
            const int runs = std::min(rounds, d.mostRounds);
            out << "  " << d.name << (runs < rounds ? QStringLiteral(" (%1 run)").arg(runs) : QString()) << "\n";
            for (const Write& w : kWrites) {
                if (!QByteArray(w.name).contains(writes))
                    continue;
                const Figures ours = median(w, schools[w.teacherInClass], d.groupSources, runs);
                const Figures own = median(w, {}, {}, runs);
                out << "    " << Qt::left << qSetFieldWidth(40) << w.name << qSetFieldWidth(0)
                    << QStringLiteral("whole %1 beside %2, ratio %3 x;  lock held %4 beside %5, ratio %6 x;  "
                                      "processor %7 beside %8;  resident +%9 beside +%10%11")
                           .arg(ours.whole, 0, 'f', 2)
                           .arg(own.whole, 0, 'f', 2)
                           .arg(ours.whole / own.whole, 0, 'f', 2)
                           .arg(ours.held, 0, 'f', 2)
                           .arg(own.held, 0, 'f', 2)
                           .arg(ours.held / own.held, 0, 'f', 2)
                           .arg(ours.processor, 0, 'f', 2)
                           .arg(own.processor, 0, 'f', 2)
                           .arg(ours.grown, 0, 'f', 1)
                           .arg(own.grown, 0, 'f', 1)
                           .arg(outcome(ours))
                    << Qt::endl;
            }
        }
    }
    return 0;
}
