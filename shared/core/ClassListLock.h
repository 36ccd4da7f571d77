#pragma once
// The lock the programs hold on a class list file from the read that checks
// what the file holds to the end of the write that replaces it, so that no
// other program writes the file in between, on this computer or on another
// one sharing the class folder. Two locks of the system's, which it lets go
// when the process that held them ends, whoever ran it:
// - the lock of the list's folder itself, which no entry made, removed or
//   replaced in the folder touches: one program of this computer at a time
//   for every list of the folder. The clients of network file systems keep
//   a folder's lock on the computer that took it. Taken where the folder
//   can be opened for reading (not in a folder its users may write in but
//   not list).
// - the lock of the list's lock file beside it (FileNames::LockName), an
//   empty regular file of one name that is made when missing and never
//   removed, opened for writing: the clients of network file systems pass
//   it on to the server, so it keeps two computers apart. Every account that
//   reaches the folder may open it for writing (a network file system's lock
//   needs that), whatever the list's rights become, so every account that
//   may write the list may take it; no one but its owner may read it (mode
//   0622, whoever made it), so no bytes pass through it between accounts.
//   Its owner gives it that mode: a lock file of an earlier build (0666, or
//   read only) is narrowed or widened at its owner's next save, through a
//   descriptor of the file itself. Only a file of that shape is ever opened
//   for writing or given a mode: anything else at its name (a folder, a
//   link, a FIFO, a file with bytes or with other names, which may be
//   another account's private file or a second name of the list) is left
//   exactly as it is. It is checked, right before the written list takes
//   the list's name, to be the file at its name still.
// What waiting cannot change is refused at once, saying what stands in the
// way: anything at the lock file's name that is no lock file, another
// account's lock file that this one may not write (unless it was made just
// now and may be in the making), a folder that cannot be opened or written.
// What may pass (another program holds a lock; the lock file was made,
// removed or replaced meanwhile; the file system did not grant a lock, as a
// network file system's client whose server's lock service does not
// answer) is tried again, less and less often, until the wait runs out;
// then it is refused and says why. Only where the file system answers that
// it offers no such lock is it done without: the list is read and written
// without the lock file's lock (the folder's, which stays on this
// computer, still held where it is offered), or with no lock at all.
// The list's path is followed through every link first, so every way of
// reaching one list takes one lock; the list is then read and written by
// its name in the folder locked, whatever is renamed above it meanwhile.
// A write made under the lock is not made when, right before its rename,
// the lock file is no longer the one at its name or the list is no longer
// the file read (another program took the lock away or wrote without it):
// Hold takes the lock again and runs the work again, within the same wait.
#include "core/FileNames.h"
#include "core/FileRights.h"
#include "core/WholeFiles.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <optional>
#include <sys/stat.h>

class ClassListLock {
public:
    // The longest a program waits for the lock: far longer than a read and
    // a write of a class list by another program.
    static constexpr int kWaitMs = 4000;
    // The most times Hold asks the accounts a write names: once, and again
    // each time another program wrote the list between the asking and the
    // write, as a class storing at once does, a store after another.
    static constexpr int kMostAskings = 64;

    // What taking the lock came to.
    enum class Status {
        // This program holds the lock.
        Held,
        // The file system offers neither lock: the list is read and written
        // as if the lock were held, and other programs are not kept out.
        NoLocks,
        // Another program held the lock all the while: nothing is read or
        // written under it (FileInUse).
        Busy,
        // The lock cannot be had: the list's folder could not be opened
        // (missing, or not to be entered by this user) or written in, the
        // lock file cannot be used (FileErrors::LockFileRefused), it
        // vanished or was replaced at every try (LockLost), or the file
        // system did not grant its lock all the while (LockUnavailable).
        // Nothing is read or written under it; Code() says why.
        Refused,
    };

    // Waits at most waitMs (until deadline) for the lock of the class list
    // file at listPath. The accounts the list's write names are asked first
    // (WholeFiles::AskAccountsFor), so that a write under the lock asks the
    // account database nothing.
    explicit ClassListLock(const QString& listPath, int waitMs = kWaitMs);
    ClassListLock(const QString& listPath, const QDeadlineTimer& deadline);
    ~ClassListLock();
    ClassListLock(const ClassListLock&) = delete;
    ClassListLock& operator=(const ClassListLock&) = delete;

    Status Taken() const { return m_status; }
    // The code of the file error when Refused, FileInUse when Busy; 0
    // otherwise.
    int Code() const { return m_code; }
    // The class list file the lock is for, every link followed.
    const QString& ListPath() const { return m_listPath; }

    // The list file read whole (WholeFiles::ReadWhole), by its name in the
    // folder locked; failed with Code() when the lock is not had, and with
    // FileErrors::LockLost (Lost() then true) when another program replaced
    // it while it was read.
    WholeFiles::Reading Read(qint64 most);
    // The list file written whole (WholeFiles::WriteWhole), by its name in
    // the folder locked, with the rights of the file this lock last read.
    // Not made (FileErrors::LockLost, and Lost() is then true) when, right
    // before the rename, the lock file is no longer the one at its name, or
    // the list is no longer the file this lock last read (or found, with no
    // read). Nor where the list's rights are no longer those the accounts
    // it names were asked for (FileErrors::LockLost too: Hold asks them
    // again). 0, or the code of the failure.
    int Write(const QByteArray& bytes);
    // True once a write found the lock lost.
    bool Lost() const { return m_lost; }

    // Runs work (a routine of a ClassListLock&, whatever its lock came to)
    // under the lock of the list at listPath, and returns what it returned;
    // when its write found the lock lost, lets the lock go, pauses, takes
    // the lock again and runs work again, as long as one wait of kWaitMs
    // lasts: no pause keeps another program out. The accounts the write
    // names are asked first (WholeFiles::AskAccountsFor), outside the wait,
    // and asked again, without a pause, where the list's rights changed
    // since (another program wrote it meanwhile, as a classmate's store
    // makes him its owner), at most kMostAskings times: looked at as soon
    // as the lock is taken, the lock then let go before work runs, so that
    // it costs the lock no read and no write; found by its write, where it
    // changed later (a program that takes no lock). Asked again, only the
    // users new to this Hold are looked up. The leftovers of killed writes
    // are removed (FileNames::RemoveLeftovers), outside the lock: the whole
    // folder is looked through.
    template <class Work>
    static auto Hold(const QString& listPath, Work&& work)
    {
        const Final list{FileNames::FinalPath(listPath)};
        FileRights::NamedAccounts named = WholeFiles::AskAccountsFor(list.path);
        FileNames::RemoveLeftovers(list.path);
        // One wait for every run, its pauses going on from run to run. A run
        // reads and writes the list, which asks the server as often as some
        // thirty tries of the lock: after a first run lost, the next comes at
        // the wait's next pause, as a lock taken away once is taken again at
        // once; after a second, the list is being replaced again and again,
        // and the last run comes once the wait is over.
        Wait wait{QDeadlineTimer(kWaitMs)};
        for (int asked = 1, lost = 0;;) {
            bool askAgain = false;
            {
                // Both locks go with the run, before the pause.
                ClassListLock lock(list, wait, named);
                askAgain = asked < kMostAskings && !lock.rightsAsAsked();
                if (!askAgain) {
                    auto done = work(lock);
                    askAgain = lock.m_askAgain && asked < kMostAskings;
                    if (!askAgain && (lock.m_askAgain || !lock.Lost() || wait.Over()))
                        return done;
                }
            }
            if (askAgain) {
                named = wait.Aside([&list, &named] { return WholeFiles::AskAccountsFor(list.path, &named); });
                wait.PausesAnew();
                ++asked;
            } else if (lost++ > 0) {
                wait.PauseToTheEnd();
            } else {
                wait.Pause();
            }
        }
    }

private:
    // A list's final path (FileNames::FinalPath).
    struct Final {
        QString path;
    };

    // One wait for the lock, however many times it is taken: its end, and
    // its pauses between two tries, which double from the first to the
    // longest and go on so whichever lock of the wait makes them.
    class Wait {
    public:
        explicit Wait(const QDeadlineTimer& deadline);
        bool Over() const { return m_deadline.hasExpired(); }
        // Sleeps the next pause, no longer than the wait lasts.
        void Pause();
        // Sleeps until the wait is over.
        void PauseToTheEnd();
        // The next pause the first again: where another program's write has
        // just ended, the lock is free again soon.
        void PausesAnew();
        // What ask returns, the time it takes kept out of the wait.
        template <class Ask>
        auto Aside(Ask&& ask)
        {
            const qint64 left = m_deadline.remainingTime();
            auto answer = ask();
            m_deadline.setRemainingTime(left);
            return answer;
        }

    private:
        QDeadlineTimer m_deadline;
        int m_pauseMs;
    };

    ClassListLock(const Final& list, Wait&& wait, FileRights::NamedAccounts&& named);
    ClassListLock(const Final& list, Wait& wait, const FileRights::NamedAccounts& named);

    // What a try of the lock file came to: held; held by another program;
    // made, removed or replaced meanwhile; another account's lock file that
    // this one may not write, made just now; something that is no lock file
    // for this account; its lock not granted; its file system has no lock;
    // cannot be had at all (m_code says why).
    enum class Try { Got, Busy, Again, InTheMaking, InTheWay, Failed, None, Refused };
    Try tryLockFile();
    // Opens the lock file (Got), made when missing.
    Try openLockFile();
    // Opens the lock file found as named, open only as a path at at.
    Try openFound(int at, const struct stat& named);
    // Takes fd, open for writing at the lock file's name, for the lock file
    // when it is one; made when this program made it.
    Try opened(int fd, bool made);
    // What a system error met on the lock file (looking at it, opening it,
    // locking it) comes to: made, removed or replaced meanwhile (Again), or
    // refused.
    Try failedOnLockFile(int error);
    // Refused for a system error.
    Try refuse(int error);
    bool lockFileAtItsName() const;
    // True unless the lock is had and the list's rights are not those its
    // accounts were asked for (NamedAccounts::AskedForFileAt).
    bool rightsAsAsked() const;
    int lose();

    QString m_listPath;
    QByteArray m_listName;
    QByteArray m_lockName;
    // The list's folder, open only to name its entries.
    int m_folder = -1;
    // The folder open for reading, locked; -1 where it cannot be.
    int m_folderLock = -1;
    // The lock file, open (locked once Held); -1 where it is not.
    int m_lockFile = -1;
    struct stat m_lockStat = {};
    // What this lock last read of the list: the file read and its rights,
    // or none (NoFile).
    std::optional<FileRights::Captured> m_read;
    // The accounts the write names, asked before the lock was taken.
    FileRights::NamedAccounts m_named;
    Status m_status = Status::NoLocks;
    int m_code = 0;
    bool m_lost = false;
    // True once a write found the list's rights other than those m_named
    // was asked for.
    bool m_askAgain = false;
};
