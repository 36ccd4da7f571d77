#pragma once
// The lock the programs hold on a class list file from the read that checks
// what the file holds to the end of the write that replaces it, so that no
// other program writes the file in between: a lock file beside the list
// (".NAME.lock"), taken over when the process that left it has ended.
#include <QLockFile>
#include <QString>

class ClassListLock {
public:
    // The longest a program waits for another one's lock: far longer than a
    // read and a write of a class list.
    static constexpr int kWaitMs = 4000;

    // Waits at most waitMs for the lock of the class list file at listPath.
    explicit ClassListLock(const QString& listPath, int waitMs = kWaitMs);
    ClassListLock(const ClassListLock&) = delete;
    ClassListLock& operator=(const ClassListLock&) = delete;

    bool Held() const { return m_lock.isLocked(); }
    // Another program held the lock all the while. A lock that cannot be
    // made at all (a folder missing, full or read-only) is not busy: the
    // file cannot be written there either, and the write tells why.
    bool Busy() const { return !Held() && m_lock.error() == QLockFile::LockFailedError; }
    // Lets the lock go before its end (while a question waits for the user).
    void Release() { m_lock.unlock(); }

    // The lock file of the class list file at listPath.
    static QString LockPath(const QString& listPath);

private:
    QLockFile m_lock;
};
