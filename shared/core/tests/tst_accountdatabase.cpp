// What the account database answers a write of the groups of the logins it
// weighs, in a database of the test's own (WithAccounts): several asked at
// once only where each source answers one login's groups by a look-up of
// its own.
#include "OneStreamSource.h"
#include "core/AccountDatabase.h"
#include "testsupport/OtherAccount.h"

#include <QTest>

#include <algorithm>
#include <dlfcn.h>
#include <grp.h>

namespace {

// The groups, in order, of each login answered.
QList<QList<gid_t>> sorted(const QList<AccountDatabase::Account>& logins)
{
    QList<QList<gid_t>> groups;
    for (AccountDatabase::Account login : logins) {
        std::sort(login.groups.begin(), login.groups.end());
        groups << login.groups;
    }
    return groups;
}

// What differs between what the database answered and what is expected of
// a user, or "" where nothing does.
QString differing(uid_t user, const QList<QList<gid_t>>& answered, const QList<QList<gid_t>>& expected)
{
    if (answered == expected)
        return QString();
    const auto text = [](const QList<QList<gid_t>>& logins) {
        QStringList each;
        for (const QList<gid_t>& groups : logins) {
            QStringList ids;
            for (const gid_t group : groups)
                ids << QString::number(group);
            each << ids.join(',');
        }
        return each.join(" | ");
    };
    return QString("u%1: %2, expected %3").arg(user).arg(text(answered), text(expected));
}

} // namespace

class TestAccountDatabase : public QObject {
    Q_OBJECT
private slots:
    // A group source without a look-up of its own (OneStreamSource.h),
    // beside the local files, asked for 300 pupils' groups at once: the
    // same answers as one at a time, each pupil in his two lessons, and the
    // process whole (the source ends it where two threads go through it).
    void askedAtOnceWhereASourceHasNoLookUpOfItsOwn()
    {
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        using namespace OneStreamSource;
        constexpr gid_t kPupils = 6100;
        QList<TestAccount> pupils;
        QList<uid_t> users;
        for (int k = 0; k < kLessons; ++k) {
            pupils << TestAccount{kFirstPupil + uid_t(k), kPupils, {}};
            users << kFirstPupil + uid_t(k);
        }
        QString why;
        const std::optional<bool> answered = WithAccounts(
            pupils,
            [&] {
                // Loaded by its path, the source is the one the system
                // finds by its name.
                if (!::dlopen(ONE_STREAM_SOURCE, RTLD_NOW | RTLD_GLOBAL)) {
                    qInfo("%s", ::dlerror());
                    return false;
                }
                // Asked in a process of its own: one the source ends is told.
                return AsAccount(
                           {0, 0, {}},
                           [&] {
                               AccountDatabase::Load();
                               const AccountDatabase::Accounts atOnce = AccountDatabase::Answers::OfLastPass().Asking();
                               if (atOnce.members(OwnLesson(0)).size() != 2)
                                   return false;
                               atOnce.ask(users);
                               bool all = true;
                               for (int k = 0; k < kLessons; ++k) {
                                   const uid_t user = users[k];
                                   const QList<QList<gid_t>> alone = sorted(
                                       AccountDatabase::Answers::OfLastPass().Asking().of(user));
                                   QList<gid_t> lessons{kPupils, LessonBefore(k), OwnLesson(k)};
                                   std::sort(lessons.begin(), lessons.end());
                                   const QString differs = differing(user, sorted(atOnce.of(user)), {lessons})
                                                           + differing(user, alone, {lessons});
                                   if (!differs.isEmpty()) {
                                       qInfo("%s", qPrintable(differs));
                                       all = false;
                                   }
                               }
                               return all;
                           })
                       == std::optional<bool>(true);
            },
            why, "files onestream");
        if (!answered)
            QSKIP(qPrintable(why));
        QVERIFY(*answered);
    }
};

QTEST_MAIN(TestAccountDatabase)
#include "tst_accountdatabase.moc"
