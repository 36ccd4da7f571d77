#pragma once
// The two programs' loops on one class list file, as the tests of two
// writers run them: the class-list program's saves (classlist_looper) and
// the exercise program's password stores (exercise_looper), each in its own
// process, both started at once with no pause or a short one between rounds;
// then what each did and what the file they leave holds.
//
// What is checked holds whatever the machine's speed and load: nothing
// written is lost, each round wrote or was refused with the box of a cause
// that speed alone may bring (the lock held by the other program all
// through the wait) or that the test brings (the lock lost, where the lock
// file is taken away), and each program wrote. Not that every round wrote:
// on a slow enough machine a wait may run out.
//
// The loops overlap by construction, whatever the machine and its load:
// before its round 31 the class-list loop waits until the file holds a
// pupil password, and the exercise loop until it holds "Teacher31", whom the
// class-list loop's 31st save adds. That save reads the file after the first
// wait, so it takes in at least one password (a password stored is never
// taken out again), and at most 30 (the exercise loop stores its 31st only
// once that save is in the file): at least one save falls between two
// stores.
#include "testsupport/OtherAccount.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <thread>

namespace TwoLoops {

// The rounds of each loop, and the pupils of the list they write.
constexpr int kRounds = 60;

// Makes the list the loops write at path: kRounds pupils "Pupil<k>" "Kim",
// none with a password, plain or under listPassword. Its absolute path.
QString MakeList(const QString& path, const QString& listPassword);

// Where each program reaches the list, and where the test reads it after.
struct Paths {
    QString teacher;
    QString pupils;
    QString list;
};

// What the loops did, each item as a looper told it.
struct Figures {
    // "Pupil<k> pw<k>" for each password stored, and those the file lost.
    QStringList stored;
    QStringList lostPasswords;
    // The pupils of the saves done, and those the file lost.
    QStringList saved;
    QStringList lostPupils;
    qsizetype saves = 0;
    // Saves that took in some of the passwords stored, not all: saves
    // between two stores.
    qsizetype inTurns = 0;
    // The rounds of each loop, and the causes of those refused, one per
    // round that did not write (as the loopers name them: "busy", "lock
    // lost", "not saved", "unexplained").
    int rounds = 0;
    QStringList saveRefusals;
    QStringList storeRefusals;
    // The refusals that came before the lock's wait ran out, each as
    // "<save|store> <cause> after <ms> ms".
    QStringList early;
    // The boxes and dialogs each showed.
    QStringList saveBoxes;
    QStringList storeBoxes;
    // The waits for the other loop's writes that ended in vain.
    QStringList unmet;

    // The figures, in one line.
    QString Summary() const;
};

// How the loops run besides: their rounds, whether each waits half-way for
// the other's writes (which makes them write in turns), and the accounts
// the class-list and exercise programs run as (this one's when unset).
struct Options {
    int rounds = kRounds;
    bool waitHalfWay = true;
    std::optional<TestAccount> teacher;
    std::optional<TestAccount> pupils;
};

// Removes or replaces by a new file the entry at path, again and again as
// fast as it can, until stopped, as a clean-up or a synchronised folder
// might; counts its rounds.
class Meddler {
public:
    // how: "removed" or "replaced"; nothing is done for "".
    Meddler(const QString& path, const QString& how);
    ~Meddler() { Stop(); }
    Meddler(const Meddler&) = delete;
    Meddler& operator=(const Meddler&) = delete;
    // Stops it; how many times the entry was removed or replaced.
    long Stop();

private:
    QByteArray m_path;
    std::atomic<bool> m_stop = false;
    long m_rounds = 0;
    std::thread m_thread;
};

// Runs the loops (pauseMs between two rounds) on a list under listPassword
// ("" for a public list) and reads the file they leave; the test fails when
// a loop could not run its rounds or the file does not read.
void Run(const Paths& paths, const QString& listPassword, int pauseMs, Figures& figures,
         const Options& options = Options());

// What was done to the lock file while the loops ran: nothing, or taken
// away right after the lock was granted, at every other lock each program
// took (SharedFolder's ShareOptions::meddle).
enum class LockFile { LeftAlone, TakenAway };

// Fails the test unless every password stored and every pupil saved is in
// the file; every round of both wrote or was refused, with its box and no
// other, once the lock's wait ran out, because the other program held the
// lock all through it ("busy") or, where the lock file was taken away,
// because the lock was lost each time ("lock lost", which the exercise
// program tells as a password "not saved"); no round that wrote showed a
// box; each program wrote; and the loops wrote in turns.
void Check(const Figures& figures, LockFile lockFile);

// Fails the test unless neither loop wrote and each of its rounds showed one
// box, the class-list program's saveRefused, the exercise program's
// storeRefused.
void CheckRefused(const Figures& figures, int rounds, const QString& saveRefused, const QString& storeRefused);

} // namespace TwoLoops
