#pragma once
// Full disks for the tests of the writers.
//
// FileSizeLimit: while it lives, no file of the test process grows past a
// number of bytes (the process's file size limit, its signal ignored), so a
// write past it fails as on a full disk, whoever runs the test.
//
// FullFileSystem: a small file system of its own (a tmpfs of 64 KiB and 16
// entries) mounted on a private folder, then filled up, left without a free
// entry, or made read-only; only where the test may mount one (as root, with
// the right to mount), else Reason() says why not.
//
// RamFileSystem: a ramfs mounted on a private folder, a file system that
// keeps modes but no access control list; only where the test may mount one.
//
// SmallBlocksFileSystem: an ext4 file system with 1 KiB blocks, as mkfs.ext4
// makes those under 512 MB, on an image of 8 MiB mounted through a loop
// device on a private folder: the access control list of a file holds about
// 120 named entries there. Only where mkfs.ext4 is installed and the test
// may mount one, else Reason() says why not.
#include <QString>
#include <QTemporaryDir>

class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 m_soft = 0;
    quint64 m_hard = 0;
    void (*m_handler)(int) = nullptr;
};

// A file system mounted on a private folder while it lives, only where the
// test may mount one; else Reason() says why not.
class MountedFileSystem {
public:
    ~MountedFileSystem();
    MountedFileSystem(const MountedFileSystem&) = delete;
    MountedFileSystem& operator=(const MountedFileSystem&) = delete;

    // The folder of the file system, or "" when none could be mounted.
    QString Folder() const;
    // Why no file system could be mounted.
    QString Reason() const;

protected:
    MountedFileSystem();
    // Mounts a file system of type (tmpfs, ramfs) with options on the
    // private folder itself; where it cannot, Reason() says why.
    void Mount(const char* type, const char* options);
    // The private folder, which holds the folder mounted on where that is
    // not itself.
    QTemporaryDir m_dir;
    // Where it is mounted, once it is.
    QString m_folder;
    QString m_reason;
};

class FullFileSystem : public MountedFileSystem {
public:
    FullFileSystem();
    // Fills what is left of it with a file of its own; false when it did not
    // become full.
    bool Fill();
    // Takes every entry left with empty files of its own ("entry1", "entry2",
    // ...); false when the file system did not run out of entries.
    bool UseUpEntries();
    // Mounts it again read-only, its files kept; false when that failed.
    bool MakeReadOnly();
};

class SmallBlocksFileSystem : public MountedFileSystem {
public:
    SmallBlocksFileSystem();
};

class RamFileSystem : public MountedFileSystem {
public:
    RamFileSystem();
};
