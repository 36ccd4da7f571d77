#pragma once
// The lock the programs hold on a class list file from the read that checks
// what the file holds to the end of the write that replaces it, so that no
// other program writes the file in between: a lock of the system's on the
// list's folder itself, which the system lets go when the process that held
// it ends, whoever ran it. The folder cannot be removed while the list is in
// it, and no entry made, removed or replaced in it touches the lock: there
// is no lock file. One lock for every list of a folder, taken for the
// milliseconds of a read and a write. The list's path is followed through
// every link first, so every way of reaching one list takes one lock; the
// list is then read and written by its name in the folder locked, whatever
// is renamed above it meanwhile.
// A file system that has no locks (some network shares) lets every program
// write as if it held the lock: two programs are not kept apart there.
#include "core/WholeFiles.h"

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
        // The list's file system has no locks: the list is read and written
        // as if the lock were held, and other programs are not kept out.
        NoLocks,
        // Another program held the lock all the while: nothing is read or
        // written under it (FileInUse).
        Busy,
        // The list's folder could not be opened (missing, or not to be read
        // by this user): nothing is read or written under it, Code() says why.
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

    // Removes the temporary files that earlier writes of the list left
    // behind (a program killed while it wrote): the step a writer takes once
    // the lock is Held, before it reads the list. Does nothing otherwise, as
    // another program's write may be under way.
    void RemoveLeftovers() const;

    // The list file read whole (WholeFiles::ReadWhole), by its name in the
    // folder locked; failed, with FileInUse, when the lock was busy.
    WholeFiles::Reading Read(qint64 most) const;
    // The list file written whole (WholeFiles::WriteWhole), by its name in
    // the folder locked. 0, or the code of the failure.
    int Write(const QByteArray& bytes) const;

private:
    QString m_listPath;
    int m_folder = -1;
    Status m_status = Status::NoLocks;
    int m_code = 0;
};
