#pragma once
// The lock the programs hold on a class list file from the read that checks
// what the file holds to the end of the write that replaces it, so that no
// other program writes the file in between: a lock of the system's on an
// empty file beside the list (".NAME.lock", a hash of NAME in its place
// where that is too long a name: FileErrors::HiddenName), which the system
// lets go when the process that held it ends, whoever ran it. The list's
// path is followed through every link first: every way of reaching one list
// takes one lock.
// Nothing here waits on the file system: an entry at the lock's name that is
// not a lock file (a link, a folder, a FIFO, a device) is refused at once.
#include <QString>

class ClassListLock {
public:
    // The longest a program waits for another one's lock: far longer than a
    // read and a write of a class list.
    static constexpr int kWaitMs = 4000;

    // Waits at most waitMs for the lock of the class list file at listPath.
    // Once held, the temporary files an earlier write of the list left
    // behind (a program killed while it wrote) are removed.
    explicit ClassListLock(const QString& listPath, int waitMs = kWaitMs);
    ~ClassListLock();
    ClassListLock(const ClassListLock&) = delete;
    ClassListLock& operator=(const ClassListLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    // Another program held the lock all the while. A lock that cannot be
    // made at all (a folder missing, full or read-only) is not busy: the
    // file cannot be written there either, and the write tells why.
    bool Busy() const { return m_busy; }
    // The entry at the lock's name is not a lock file, or cannot be opened
    // as one: the list cannot be written until it is removed.
    bool Blocked() const { return m_blocked; }
    // The class list file the lock is for, every link followed: the file to
    // read and write under it.
    const QString& ListPath() const { return m_listPath; }
    // The lock file (the entry in the way, when Blocked()).
    const QString& Path() const { return m_path; }
    // The lock file of the class list file at listPath, every link followed.
    static QString LockPath(const QString& listPath);

private:
    QString m_listPath;
    QString m_path;
    int m_fd = -1;
    bool m_busy = false;
    bool m_blocked = false;
};
