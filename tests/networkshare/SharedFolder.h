#pragma once
// A class folder that two computers share through a network file system, for
// one test: a new folder mounted twice through network_share (the FUSE file
// system of the tests, which passes the locks of regular files on to the
// folder's files and keeps folder locks on each mount), each mount its own
// process, as each computer is its own client of the server. Both mounts go
// with it, lazily, whatever the test left open or running there, and their
// processes end. A test or a bench may have each request wait as a network
// round trip would, have each mount log the requests it serves, and read
// how many it has served; a test may have each mount take a lock file away
// right after it grants a lock on it or an open of it, and read how many
// times it did, and have a file taken away answer as an NFS client answers
// for it.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

// What both mounts of a SharedFolder do besides passing operations on.
struct ShareOptions {
    // Each request waits that long before it is served (--delay-us).
    int delayUs = 0;
    // Each mount logs the requests it serves to SharedFolder::Log (--log).
    bool log = false;
    // Each mount answers every request for a lock with this error number
    // (--lock-error); 0: serves them.
    int lockError = 0;
    // The name of a file of the folder (a lock file) that each mount takes
    // away right after every other exclusive flock it grants each caller on
    // it (--meddle); "" for none.
    QString meddle;
    // Each mount takes it away right after it grants an open of it
    // instead (--meddle-at open).
    bool meddleAtOpen = false;
    // Each mount answers every request on a file no longer on the server
    // through a node it gave before with this error number, as an NFS
    // client answers ESTALE (--gone-error); 0: serves them.
    int goneError = 0;
    // The mounts answer only the first so many requests for a lock with
    // lockError, each its own (--lock-errors); -1: every one.
    int lockErrors = -1;
};

class SharedFolder {
public:
    // Mounts a new folder twice, both mounts passing an flock on as
    // flockAs says: "flock" (as an flock) or "record" (as a whole-file
    // record lock).
    explicit SharedFolder(const QString& flockAs, const ShareOptions& options = ShareOptions());
    ~SharedFolder();
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;

    // Why the folder is not mounted twice; "" when it is.
    const QString& Failure() const { return m_failure; }
    // True when the system offers no FUSE here (no /dev/fuse, or the mount
    // refused): a test is skipped then.
    bool Refused() const { return m_refused; }
    // The folder itself, as the server holds it.
    QString Folder() const;
    // The folder as computer 0 or 1 reaches it: its mount.
    QString Computer(int computer) const;
    // The requests computer 0 or 1's mount has served so far, as its
    // network_share counts them (reading the count is none); -1 when it
    // cannot be read.
    qint64 Requests(int computer) const;
    // The times computer 0 or 1's mount took the file ShareOptions::meddle
    // names away; -1 when it cannot be read.
    qint64 Meddled(int computer) const;
    // The file where computer 0 or 1's mount logs the requests it serves,
    // one line each ("setattr /List1.orv mode=0644"), when the options ask
    // for it; "" otherwise.
    QString Log(int computer) const;

private:
    // A count the mount of computer 0 or 1 keeps, read through the extended
    // attribute name of its root; -1 when it cannot be read.
    qint64 count(int computer, const char* name) const;

    QTemporaryDir m_dir;
    std::array<std::unique_ptr<QProcess>, 2> m_mounts;
    ShareOptions m_options;
    QString m_failure;
    bool m_refused = false;
};

// Skips the test where the system offers no FUSE, and fails it where share
// did not mount for another reason.
#define SHARED_FOLDER_MOUNTED(share)                                                                                   \
    do {                                                                                                               \
        if ((share).Refused())                                                                                         \
            QSKIP(qPrintable((share).Failure()));                                                                      \
        QVERIFY2((share).Failure().isEmpty(), qPrintable((share).Failure()));                                          \
    } while (false)
