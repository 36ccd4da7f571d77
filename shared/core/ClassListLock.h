#pragma once
// The lock the programs hold on a class list file from the read that checks
// what the file holds to the end of the write that replaces it, so that no
// other program writes the file in between, on this computer or on another
// one sharing the class folder. Two locks of the system's, which it lets go
// when the process that held them ends, whoever ran it:
// - the lock of the list's folder itself, which no entry made, removed or
//   replaced in the folder touches: one program of this computer at a time
//   for every list of the folder. The clients of network file systems keep
//   a folder's lock on the computer that took it.
// - the lock of the list's lock file beside it (FileNames::LockName), a
//   regular file that is made when missing and never removed, opened for
//   writing: the clients of network file systems pass it on to the server,
//   so it keeps two computers apart. Its owner gives it the list's rights
//   (FileRights) whenever he takes it, so that every account that may write
//   the list may open it for writing. It is checked, once held and again
//   right before the written list takes the list's name, to be the file at
//   its name: a write whose lock file was removed or replaced meanwhile is
//   not made (another computer may hold the new one).
// Where the folder cannot be opened for reading (a folder whose users may
// write in it but not list it), the lock file alone; where the lock file
// cannot be opened or locked (another account's, something else at its
// name), the folder lock alone, and two computers are not kept apart.
// The list's path is followed through every link first, so every way of
// reaching one list takes one lock; the list is then read and written by
// its name in the folder locked, whatever is renamed above it meanwhile.
// A file system that has no locks (some network shares) lets every program
// write as if it held the lock: two programs are not kept apart there.
#include "core/WholeFiles.h"

#include <QByteArray>
#include <QString>

class ClassListLock {
public:
    // The longest a program waits for another one's lock: far longer than a
    // read and a write of a class list.
    static constexpr int kWaitMs = 4000;

    // What taking the lock came to.
    enum class Status {
        // This program holds the lock.
        Held,
        // Neither lock can be had (a file system without locks): the list is
        // read and written as if the lock were held, and other programs are
        // not kept out.
        NoLocks,
        // Another program held the lock all the while: nothing is read or
        // written under it (FileInUse).
        Busy,
        // The list's folder could not be opened (missing, or not to be
        // entered by this user): nothing is read or written under it, Code()
        // says why.
        FolderRefused,
    };

    // Waits at most waitMs for the lock of the class list file at listPath.
    explicit ClassListLock(const QString& listPath, int waitMs = kWaitMs);
    ~ClassListLock();
    ClassListLock(const ClassListLock&) = delete;
    ClassListLock& operator=(const ClassListLock&) = delete;

    Status Taken() const { return m_status; }
    // The code of the file error that kept the list's folder from being
    // opened when FolderRefused; 0 otherwise.
    int Code() const { return m_code; }
    // The class list file the lock is for, every link followed.
    const QString& ListPath() const { return m_listPath; }

    // The list file read whole (WholeFiles::ReadWhole), by its name in the
    // folder locked; failed, with FileInUse, when the lock was busy.
    WholeFiles::Reading Read(qint64 most) const;
    // The list file written whole (WholeFiles::WriteWhole), by its name in
    // the folder locked, unless the lock file is no longer the one at its
    // name (FileInUse). 0, or the code of the failure.
    int Write(const QByteArray& bytes) const;

private:
    bool lockFileAtItsName() const;

    QString m_listPath;
    QByteArray m_lockName;
    // The list's folder, open only to name its entries.
    int m_folder = -1;
    // The folder open for reading, locked; -1 where it cannot be.
    int m_folderLock = -1;
    // The lock file, locked; -1 where it cannot be.
    int m_lockFile = -1;
    Status m_status = Status::NoLocks;
    int m_code = 0;
};
