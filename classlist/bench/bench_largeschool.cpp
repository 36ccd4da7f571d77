// Times the writes of a class list that weigh the account database, in a
// school whose database lists 20,000 accounts, 3,000 pupils of them in one
// group, beside the same write with this computer's own accounts, both
// measured in this run: a pupil's first store into the teacher's 0646 list,
// and the teacher's first save of a list a pupil wrote last, shared with the
// pupils through its access list. Each write is the first of a program run
// of its own (a process made for it, as the account), through
// ClassListLock::Hold as the programs write: the list read again and
// written. The school's database is bound over /etc in a mount namespace of
// the bench's own (WithAccounts, which needs root). Then the same with every
// request to the database answered 2 ms late, as a directory server may
// answer: each look-up of a user or a group, each start of an enumeration
// and each 256 entries it gives (a directory's client fetches them in such
// batches). Prints, for each, the median time of the whole write and of the
// lock held, the school's beside the computer's own, and their ratio. Not a
// test: run it by hand, as root:
//   bench_largeschool [rounds]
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

#include <atomic>
#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// How long each request to the database is held back, in microseconds.
std::atomic<int> delayUs = 0;

void answerLate()
{
    if (const int us = delayUs; us > 0)
        ::usleep(useconds_t(us));
}

// An enumeration's entry: every 256th is a request.
void nextEntry()
{
    static thread_local int entries = 0;
    if (++entries % 256 == 0)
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
    return next<int (*)(uid_t, struct passwd*, char*, size_t, struct passwd**)>("getpwuid_r")(user, entry, buffer,
                                                                                              size, found);
}
int getpwnam_r(const char* name, struct passwd* entry, char* buffer, size_t size, struct passwd** found)
{
    answerLate();
    return next<int (*)(const char*, struct passwd*, char*, size_t, struct passwd**)>("getpwnam_r")(
        name, entry, buffer, size, found);
}
int getgrgid_r(gid_t group, struct group* entry, char* buffer, size_t size, struct group** found)
{
    answerLate();
    return next<int (*)(gid_t, struct group*, char*, size_t, struct group**)>("getgrgid_r")(group, entry, buffer,
                                                                                            size, found);
}
}

namespace {

constexpr uid_t kTeacher = 6000;
constexpr gid_t kPupils = 6100;
constexpr uid_t kFirstPupil = 6001;

// The school: the teacher, 3,000 pupils of the pupils' group, and accounts
// of groups of their own up to 20,000.
QList<TestAccount> school()
{
    QList<TestAccount> accounts{{kTeacher, kTeacher, {}}};
    for (uid_t pupil = kFirstPupil; pupil < kFirstPupil + 3000; ++pupil)
        accounts << TestAccount{pupil, kPupils, {}};
    for (uid_t other = 20000; accounts.size() < 20000; ++other)
        accounts << TestAccount{other, other, {}};
    return accounts;
}

// A write: who writes, and the list it finds (owner, group, mode, access
// list in hex).
struct Write {
    const char* name;
    TestAccount writer;
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* acl;
};

const Write kWrites[] = {
    {"a pupil's first store", {kFirstPupil + 1, kPupils, {}}, kTeacher, kTeacher, 0646, ""},
    {"the teacher's first save",
     {kTeacher, kTeacher, {}},
     kFirstPupil,
     kPupils,
     0660,
     "02000000 01000600ffffffff 0200060070170000 04000600ffffffff 10000600ffffffff 20000000ffffffff"},
};

struct Figures {
    double whole = 0;
    double held = 0;
};

// One write, the first of a run of its own, in a fresh folder; its figures,
// or nothing where it could not be made.
std::optional<Figures> once(const Write& w, bool ofTheSchool)
{
    QTemporaryDir dir;
    OpenToEveryone(dir.path());
    const QString path = dir.filePath(QStringLiteral("List1.orv"));
    const QByteArray native = QFile::encodeName(path);
    if (WriteFile(path, QByteArray(2000, 'l')).isEmpty() || ::chown(native.constData(), w.owner, w.group) != 0
        || ::chmod(native.constData(), w.mode) != 0 || (*w.acl && !SetAccessList(path, w.acl)))
        return std::nullopt;
    int told[2];
    if (::pipe(told) != 0)
        return std::nullopt;
    const auto write = [&] {
        return AsAccount(w.writer, [&] {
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
                   return code == 0 && ::write(told[1], &f, sizeof f) == sizeof f;
               })
               == std::optional<bool>(true);
    };
    QString why;
    const bool done = ofTheSchool ? WithAccounts(school(), write, why) == std::optional<bool>(true) : write();
    ::close(told[1]);
    Figures f;
    const bool read = ::read(told[0], &f, sizeof f) == sizeof f;
    ::close(told[0]);
    if (!done || !read)
        return std::nullopt;
    return f;
}

// The median figures of rounds writes.
Figures median(const Write& w, bool ofTheSchool, int rounds)
{
    QList<double> whole, held;
    for (int round = 0; round < rounds; ++round) {
        const std::optional<Figures> f = once(w, ofTheSchool);
        if (!f)
            qFatal("%s not written", w.name);
        whole << f->whole;
        held << f->held;
    }
    return {Timing::Median(whole), Timing::Median(held)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (const QString why = AccessListsReason(QDir::tempPath()); !OtherAccountReason().isEmpty() || !why.isEmpty())
        qFatal("%s", qPrintable(OtherAccountReason().isEmpty() ? why : OtherAccountReason()));
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 7;
    QTextStream out(stdout);
    out << "the first write of a run, median of " << rounds
        << " runs (ms): 20,000 accounts, 3,000 pupils in one group, beside this computer's own\n";
    for (const int late : {0, 2000}) {
        delayUs = late;
        out << (late ? "every request answered 2 ms late\n" : "requests answered at once\n");
        for (const Write& w : kWrites) {
            const Figures ours = median(w, true, rounds);
            const Figures own = median(w, false, rounds);
            out << "  " << Qt::left << qSetFieldWidth(26) << w.name << qSetFieldWidth(0)
                << QStringLiteral("whole %1 beside %2, ratio %3 x;  lock held %4 beside %5, ratio %6 x")
                       .arg(ours.whole, 0, 'f', 2)
                       .arg(own.whole, 0, 'f', 2)
                       .arg(ours.whole / own.whole, 0, 'f', 2)
                       .arg(ours.held, 0, 'f', 2)
                       .arg(own.held, 0, 'f', 2)
                       .arg(ours.held / own.held, 0, 'f', 2)
                << Qt::endl;
        }
    }
    return 0;
}
