// Times the rights a pupil's first store gives the teacher's class list
// (FileRights::Narrowed: the work done under the list's lock), with 300,
// 1,000 and 3,000 pupils in the pupils' group, beside the true limit of the
// same work, both measured in this run: the access each pupil had to the
// old list (FileRights::AccessOf once for each of them), which the store
// must weigh anyway. The database is held in memory, as AccountDatabase
// holds it after its pass. Two lists of the teacher (1000, of group 100):
// one his group may not open (0606), every pupil in it too, and one his
// group reads (0646), the pupils in their group alone; in one of them,
// depending on who may gain what, every pupil is named in the new list.
// Prints, for each, the median time of ours beside the limit's, their
// ratio, the named users given, and how much longer 3,000 pupils take than
// 300, ours and the limit's. Not a test: run it by hand:
//   bench_narrowed [rounds]
#include "bench/Timing.h"
#include "core/FileRights.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr uid_t kTeacher = 1000, kFirstPupil = 2001;
constexpr gid_t kTeachers = 100, kPupils = 300;

// A database of the teacher and pupils pupils, each in the pupils' group
// and, where inTeachers, in the teacher's too.
struct School {
    QHash<uid_t, AccountDatabase::Account> accounts;
    QHash<gid_t, QList<AccountDatabase::Account>> members;

    School(int pupils, bool inTeachers)
    {
        add({kTeacher, {kTeachers}});
        for (int k = 0; k < pupils; ++k)
            add({kFirstPupil + uid_t(k), inTeachers ? QList<gid_t>{kPupils, kTeachers} : QList<gid_t>{kPupils}});
    }
    void add(const AccountDatabase::Account& account)
    {
        accounts.insert(account.user, account);
        for (const gid_t group : account.groups)
            members[group].append(account);
    }
    AccountDatabase::Accounts database() const
    {
        return {[this](uid_t user) {
                    const auto found = accounts.constFind(user);
                    return found == accounts.cend() ? QList<AccountDatabase::Account>() : QList{*found};
                },
                [this](gid_t group) { return members.value(group); },
                [this](uid_t user) { return accounts.contains(user); },
                {}};
    }
};

struct Figures {
    double ours = 0;
    double limit = 0;
    int named = 0;
};

Figures timed(mode_t mode, bool inTeachers, int pupils, int rounds)
{
    const School school(pupils, inTeachers);
    const AccountDatabase::Accounts database = school.database();
    const FileRights::Rights rights{kTeacher, kTeachers, mode, {}};
    const AccountDatabase::Account writer = school.accounts.value(kFirstPupil);
    QList<double> ours, limit;
    Figures f;
    volatile int sink = 0;
    // Each round times as many writes, and weighings, as make 30,000
    // pupils weighed: a time the clock tells apart from the machine's noise.
    const int times = std::max(1, 30000 / pupils);
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        FileRights::Given given;
        for (int k = 0; k < times; ++k)
            given = FileRights::Narrowed(rights, kFirstPupil, kPupils, writer, database);
        ours << Timing::MsSince(timer) / times;
        // The named users: entries of tag 2.
        f.named = 0;
        for (qsizetype at = 4; at + 8 <= given.acl.size(); at += 8)
            f.named += given.acl[at] == 2 ? 1 : 0;
        timer.start();
        int access = 0;
        for (int k = 0; k < times; ++k)
            for (const AccountDatabase::Account& pupil : database.members(kPupils))
                access |= FileRights::AccessOf(rights, pupil);
        sink = sink + access;
        limit << Timing::MsSince(timer) / times;
    }
    f.ours = Timing::Median(ours);
    f.limit = Timing::Median(limit);
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 9;
    QTextStream out(stdout);
    out << "the rights of a pupil's first store, median of " << rounds << " rounds (ms)\n";
    const struct {
        const char* name;
        mode_t mode;
        bool inTeachers;
    } lists[] = {{"0606, every pupil in the teacher's group", 0606, true},
                 {"0646, the pupils in their group alone", 0646, false}};
    for (const auto& list : lists) {
        out << list.name << '\n';
        QList<double> ours, limits;
        for (const int pupils : {300, 1000, 3000}) {
            const Figures f = timed(list.mode, list.inTeachers, pupils, rounds);
            ours << f.ours;
            limits << f.limit;
            out << Qt::left << qSetFieldWidth(16) << QStringLiteral("  %1 pupils").arg(pupils) << qSetFieldWidth(0)
                << QStringLiteral("ours %1  limit %2  ratio %3 x  named %4")
                       .arg(f.ours, 0, 'f', 3)
                       .arg(f.limit, 0, 'f', 3)
                       .arg(f.ours / f.limit, 0, 'f', 1)
                       .arg(f.named)
                << Qt::endl;
        }
        out << QStringLiteral("  3000 pupils take %1 times the time of 300 (the limit %2 times)")
                   .arg(ours.last() / ours.first(), 0, 'f', 1)
                   .arg(limits.last() / limits.first(), 0, 'f', 1)
            << Qt::endl;
    }
    return 0;
}
