// The codes of failed file operations: each from the system's own error, as
// the failing call gave it, whoever runs the test (root included).
#include "core/FileErrors.h"
#include "core/WholeFiles.h"
#include "testsupport/AccessLists.h"
#include "testsupport/FullDisk.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestFileErrors : public QObject {
    Q_OBJECT
private slots:
    // Each system error gives its code, reading or writing; a missing entry
    // tells a missing folder from a missing file.
    void codes_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<int>("code");
        const int denied = FileErrors::AccessDenied;
        const int full = FileErrors::DiskFull;
        const int io = FileErrors::IoError;
        QTest::newRow("EACCES") << EACCES << true << true << denied;
        QTest::newRow("EPERM") << EPERM << true << true << denied;
        QTest::newRow("EROFS") << EROFS << true << true << denied;
        QTest::newRow("EACCES reading") << EACCES << false << true << denied;
        QTest::newRow("EISDIR reading") << EISDIR << false << true << int(FileErrors::FolderAtName);
        QTest::newRow("EISDIR writing") << EISDIR << true << true << int(FileErrors::FolderAtName);
        QTest::newRow("ENOSPC") << ENOSPC << true << true << full;
        QTest::newRow("EDQUOT") << EDQUOT << true << true << full;
        QTest::newRow("ENOENT reading") << ENOENT << false << true << int(FileErrors::FileNotFound);
        QTest::newRow("ENOENT reading, no folder") << ENOENT << false << false << int(FileErrors::DestinationMissing);
        QTest::newRow("ENOENT writing") << ENOENT << true << true << int(FileErrors::DestinationMissing);
        QTest::newRow("ENOMEM") << ENOMEM << false << true << int(FileErrors::NotEnoughMemory);
        QTest::newRow("EBUSY") << EBUSY << true << true << int(FileErrors::FileInUse);
        QTest::newRow("ETXTBSY") << ETXTBSY << true << true << int(FileErrors::FileInUse);
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << true << true << int(FileErrors::InvalidName);
        QTest::newRow("EINVAL") << EINVAL << true << true << int(FileErrors::InvalidName);
        QTest::newRow("EIO") << EIO << false << true << io;
        QTest::newRow("EFBIG") << EFBIG << true << true << FileErrors::SystemError - EFBIG;
        QTest::newRow("EMFILE reading") << EMFILE << false << true << FileErrors::SystemError - EMFILE;
        QTest::newRow("EEXIST") << EEXIST << true << true << FileErrors::SystemError - EEXIST;
        QTest::newRow("ESTALE") << ESTALE << true << true << FileErrors::SystemError - ESTALE;
    }
    void codes()
    {
        QFETCH(int, error);
        QFETCH(bool, writing);
        QFETCH(bool, folderExists);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath(folderExists ? "List.orv" : "Gone/List.orv");
        QCOMPARE(FileErrors::CodeOf(error, writing, path), code);
    }

    // A whole file read: its bytes; or the code of what failed (a read that
    // ends before the file's size an I/O error, not a cut file; a folder);
    // or nothing, at once, for what is too large to read or no file at all
    // (a link followed to each), told apart.
    void read_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("most");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("bytes");
        const int read = WholeFiles::Reading::Read, failed = WholeFiles::Reading::Failed,
                  tooLarge = WholeFiles::Reading::TooLarge, special = WholeFiles::Reading::Special;
        QTest::newRow("file") << "List.orv" << qint64(5) << read << 0 << QByteArray("pupil");
        QTest::newRow("larger file") << "List.orv" << qint64(4) << tooLarge << 0 << QByteArray();
        QTest::newRow("missing file") << "Other.orv" << qint64(5) << failed << int(FileErrors::FileNotFound)
                                      << QByteArray();
        QTest::newRow("missing folder") << "Gone/List.orv" << qint64(5) << failed << int(FileErrors::DestinationMissing)
                                        << QByteArray();
        QTest::newRow("file that reads shorter than its size")
            << "Short" << qint64(64 << 20) << failed << int(FileErrors::IoError) << QByteArray();
        for (const QString link : {"", "Link to "}) {
            QTest::newRow(qPrintable(link + "folder"))
                << link + "Folder" << qint64(5) << failed << int(FileErrors::FolderAtName) << QByteArray();
            QTest::newRow(qPrintable(link + "FIFO")) << link + "Fifo" << qint64(5) << special << 0 << QByteArray();
            QTest::newRow(qPrintable(link + "device")) << link + "Zero" << qint64(5) << special << 0 << QByteArray();
            QTest::newRow(qPrintable(link + "sparse 2 GB file"))
                << link + "Sparse.orv" << qint64(64 << 20) << tooLarge << 0 << QByteArray();
        }
    }
    void read()
    {
        QFETCH(QString, name);
        QFETCH(qint64, most);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QByteArray, bytes);
        const QString shortFile = ShortFile();
        if (name == "Short" && shortFile.isEmpty())
            QSKIP("no file here reads shorter than its size");
        QTemporaryDir dir;
        QFile f(dir.filePath("List.orv"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("pupil") == 5);
        f.close();
        QFile sparse(dir.filePath("Sparse.orv"));
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
        sparse.close();
        QVERIFY(QDir(dir.path()).mkdir("Folder"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("Fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("Zero")));
        QVERIFY(shortFile.isEmpty() || QFile::link(shortFile, dir.filePath("Short")));
        for (const QString target : {"Folder", "Fifo", "Zero", "Sparse.orv"})
            QVERIFY(QFile::link(dir.filePath(target), dir.filePath("Link to " + target)));
        const qint64 before = BytesRead();
        QVERIFY2(before >= 0, "the kernel does not count the bytes read (/proc/self/io)");
        const WholeFiles::Reading reading = WholeFiles::ReadWhole(dir.filePath(name), most);
        // Never more than a page beside what it gave: nothing of what it
        // refused, nothing of a device without end or a 2 GB file. (A FIFO
        // waited on would not come back at all.)
        const qint64 read = BytesRead() - before;
        QVERIFY2(read <= reading.bytes.size() + 4096, qPrintable(QString("%1 bytes read").arg(read)));
        QCOMPARE(int(reading.status), status);
        QCOMPARE(reading.code, code);
        QCOMPARE(reading.bytes, bytes);
    }

    // A read-only file system refuses even root: the write is an access
    // refused, and the file there stays as it was (or absent).
    void readOnlyFileSystem_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("file rewritten") << true;
        QTest::newRow("new file") << false;
    }
    void readOnlyFileSystem()
    {
        QFETCH(bool, existing);
        FullFileSystem disk;
        if (disk.Folder().isEmpty())
            QSKIP(qPrintable(disk.Reason()));
        const QString path = disk.Folder() + "/List.orv";
        const QByteArray old(61, 'o');
        if (existing) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        QVERIFY(disk.MakeReadOnly());
        QCOMPARE(WholeFiles::WriteWhole(path, QByteArray(70, 'n')), int(FileErrors::AccessDenied));
        QCOMPARE(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden),
                 existing ? QStringList{"List.orv"} : QStringList());
        if (existing)
            QCOMPARE(bytesOf(path), old);
    }

    // An access refused is the file's when the file refuses it (its own
    // rights), the sticky folder's when, writing, the folder lets each
    // account replace only its own files and the file is another account's
    // (told apart by whether any account but the folder's owner and the
    // members of its group may write in it, through the others' rights or a
    // named user or group of its access list: the kernel lets such an
    // outsider write there exactly where the open folder's box is told),
    // and the folder's otherwise: as another account than the owner of the
    // folder and its files, in the folder's group, since root is refused
    // nothing.
    void whatRefuses_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QByteArray>("folderAcl");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<int>("refuser");
        const int file = int(FileErrors::Refuser::File), folder = int(FileErrors::Refuser::Folder),
                  sticky = int(FileErrors::Refuser::StickyFolder),
                  stickyOpen = int(FileErrors::Refuser::StickyOpenFolder);
        // The access lists of a folder 0770 of root's, with one named entry
        // (the outsider's user and group, root's, nobody's group).
        const auto named = [](const char* entry) {
            return QByteArray("02000000 01000700ffffffff ") + entry + " 10000700ffffffff 20000000ffffffff";
        };
        const QByteArray outsiderUser = named("02000700e1100000 04000700ffffffff"),
                         owner = named("0200070000000000 04000700ffffffff"),
                         ownGroup = named("04000700ffffffff 08000700feff0000"),
                         outsiderGroupEnters = named("04000700ffffffff 0800050064000000"),
                         outsiderGroupWritesOnly = named("04000700ffffffff 0800020064000000");
        QTest::newRow("read-only file, written") << 0777 << QByteArray() << 0444 << true << file;
        QTest::newRow("file without rights, read") << 0777 << QByteArray() << 0 << false << file;
        QTest::newRow("another account's file in a sticky folder, written")
            << 01777 << QByteArray() << 0666 << true << stickyOpen;
        QTest::newRow("another account's file in a sticky folder of the group, written")
            << 01770 << QByteArray() << 0666 << true << sticky;
        QTest::newRow("another account's file in a sticky folder others may write but not enter")
            << 01772 << QByteArray() << 0666 << true << sticky;
        QTest::newRow("another account's file in a sticky folder of the group that all users may write")
            << 01770 << QByteArray(kUsersWriteList) << 0666 << true << stickyOpen;
        QTest::newRow("another account's file in a sticky folder of the group that a named user may write")
            << 01770 << outsiderUser << 0666 << true << stickyOpen;
        QTest::newRow("another account's file in a sticky folder of the group whose list names its owner")
            << 01770 << owner << 0666 << true << sticky;
        QTest::newRow("another account's file in a sticky folder of the group whose list names the group")
            << 01770 << ownGroup << 0666 << true << sticky;
        QTest::newRow("another account's file in a sticky folder of the group that another group may enter")
            << 01770 << outsiderGroupEnters << 0666 << true << sticky;
        QTest::newRow("another account's file in a sticky folder of the group that another group may write only")
            << 01770 << outsiderGroupWritesOnly << 0666 << true << sticky;
        QTest::newRow("another account's file in a sticky folder, read")
            << 01777 << QByteArray() << 0600 << false << file;
        QTest::newRow("another account's read-only file in a sticky folder")
            << 01777 << QByteArray() << 0444 << true << file;
        QTest::newRow("folder not to be written") << 0755 << QByteArray() << 0666 << true << folder;
        QTest::newRow("sticky folder not to be written") << 01755 << QByteArray() << 0666 << true << folder;
        QTest::newRow("folder not to be looked into, written") << 0666 << QByteArray() << 0666 << true << folder;
        QTest::newRow("folder not to be looked into, read") << 0666 << QByteArray() << 0444 << false << folder;
        QTest::newRow("missing file, written") << 0755 << QByteArray() << -1 << true << folder;
    }
    void whatRefuses()
    {
        QFETCH(int, folderMode);
        QFETCH(QByteArray, folderAcl);
        QFETCH(int, fileMode);
        QFETCH(bool, writing);
        QFETCH(int, refuser);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        const QString folder = dir.filePath("Class");
        const QString path = folder + "/List1.orv";
        QVERIFY(!WriteFile(path, "list").isEmpty());
        OpenToEveryone(folder);
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(-1), TestAccount().group), 0);
        if (fileMode < 0)
            QVERIFY(QFile::remove(path));
        else
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        if (!folderAcl.isEmpty()) {
            if (!AccessListsReason(folder).isEmpty())
                QSKIP(qPrintable(AccessListsReason(folder)));
            QVERIFY(SetAccessList(folder, folderAcl));
        }
        QCOMPARE(AsOtherAccount([&] { return int(FileErrors::WhatRefuses(path, writing)) == refuser; }),
                 std::optional<bool>(true));
        // An account neither the folder's owner nor in its group, but named
        // in its list and in the group "users".
        const TestAccount outsider{4321, 4322, {100}};
        constexpr int kWriteIn = 1 << (W_OK | X_OK);
        const int stickyOpen = int(FileErrors::Refuser::StickyOpenFolder);
        if (refuser == int(FileErrors::Refuser::StickyFolder) || refuser == stickyOpen)
            QCOMPARE((RequestsAs(outsider, folder) & kWriteIn) != 0, refuser == stickyOpen);
    }

    // The text of a lock file that cannot be had tells what stands at its
    // name and whose it is (the reader's own as his), then what to do:
    // remove what holds nothing, look at what holds something (someone's
    // file or folder moved there, perhaps) and move it away, or, where this
    // account may not (a folder where each account removes only its own
    // entries, a folder it may not write), ask the owner or the
    // administrator; the administrator alone for the reader's own entry. As
    // "nobody", not root, who made the folder and, but for the reader's own,
    // the entries; in each language, as a teacher reads it.
    void lockFileRefusedText_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("text");
        const QString notOne = "Not written: the name of its lock file, %1, is taken by something other than a lock "
                               "file: ";
        const QString refused = "Not written: your account may not write its lock file %1. ";
        const QString root = ". It belongs to the account root. ";
        const QString yours = ". It belongs to your account. ";
        const QString remove = "Remove it: the next save makes a new lock file.";
        const QString moveAway = "Look at what it holds, then give it another name or move it to another folder: the "
                                 "next save makes a new lock file.";
        const QString askOwner = "Your account may not remove it: ask the user of the account root or the "
                                 "administrator to remove it.";
        const QString askOwnerToMove = "Your account may not move it: ask the user of the account root or the "
                                       "administrator to look at what it holds and move it away.";
        const QString askAdmin = "Your account may not remove it from its folder: ask the administrator to remove it.";
        const QString askAdminToMove = "Your account may not move it out of its folder: look at what it holds, then "
                                       "ask the administrator to move it away.";
        const QString bytes = "a file holding data, perhaps someone's file moved there";
        const QString full = "a folder that is not empty, perhaps someone's folder moved there";
        QTest::newRow("empty folder") << 0 << "folder" << 0777 << notOne + "an empty folder" + root + remove;
        QTest::newRow("folder holding a file") << 0 << "full folder" << 0777 << notOne + full + root + moveAway;
        QTest::newRow("link") << 0 << "dangling link" << 0777 << notOne + "a symbolic link" + root + remove;
        QTest::newRow("FIFO") << 0 << "FIFO" << 0777
                              << notOne + "a special file (a named pipe, a socket or a device)" + root + remove;
        QTest::newRow("file holding bytes") << 0 << "file holding bytes" << 0777 << notOne + bytes + root + moveAway;
        QTest::newRow("the reader's own file holding bytes")
            << 0 << "own file holding bytes" << 0777 << notOne + bytes + yours + moveAway;
        QTest::newRow("hard link holding bytes")
            << 0 << "hard link" << 0777 << notOne + "a file that has other names too (hard links)" + root + moveAway;
        QTest::newRow("another account's lock file")
            << 0 << "another account's file" << 0777 << refused + root.mid(2) + remove;
        QTest::newRow("another account's lock file, sticky folder")
            << 0 << "another account's file" << 01777 << refused + root.mid(2) + askOwner;
        QTest::newRow("folder holding a file, sticky folder")
            << 0 << "full folder" << 01777 << notOne + full + root + askOwnerToMove;
        QTest::newRow("the reader's own file holding bytes, sticky folder")
            << 0 << "own file holding bytes" << 01777 << notOne + bytes + yours + moveAway;
        QTest::newRow("another account's lock file, folder not to be written")
            << 0 << "another account's file" << 0755 << refused + root.mid(2) + askOwner;
        QTest::newRow("the reader's own FIFO, folder not to be written")
            << 0 << "own FIFO" << 0755
            << notOne + "a special file (a named pipe, a socket or a device)" + yours + askAdmin;
        QTest::newRow("the reader's own file holding bytes, folder not to be written")
            << 0 << "own file holding bytes" << 0755 << notOne + bytes + yours + askAdminToMove;
        QTest::newRow("gone since") << 0 << "nothing" << 0777
                                    << QString("Not written: its lock file %1 could not be used at that moment, and it "
                                               "has changed since. Save again.");
        QTest::newRow("French, FIFO in a sticky folder")
            << 1 << "FIFO" << 01777
            << QString("Non enregistré : le nom de son fichier de verrouillage, %1, est pris par autre chose qu'un "
                       "fichier de verrouillage : un fichier spécial (tube nommé, socket ou périphérique). Il "
                       "appartient au compte root. Votre compte ne peut pas le supprimer : demandez à l'utilisateur "
                       "du compte root ou à l'administrateur de le faire.");
        QTest::newRow("French, the reader's own file holding bytes")
            << 1 << "own file holding bytes" << 0777
            << QString("Non enregistré : le nom de son fichier de verrouillage, %1, est pris par autre chose qu'un "
                       "fichier de verrouillage : un fichier qui contient des données, peut-être le fichier de "
                       "quelqu'un déplacé là. Il appartient à votre compte. Regardez ce qu'il contient, puis "
                       "renommez-le ou déplacez-le dans un autre dossier : le prochain enregistrement créera un "
                       "nouveau fichier de verrouillage.");
        QTest::newRow("French, another account's lock file, folder not to be written")
            << 1 << "another account's file" << 0755
            << QString("Non enregistré : votre compte n'a pas le droit d'écrire dans son fichier de verrouillage %1. "
                       "Il appartient au compte root. Votre compte ne peut pas le supprimer : demandez à "
                       "l'utilisateur du compte root ou à l'administrateur de le faire.");
        QTest::newRow("German, another account's lock file")
            << 2 << "another account's file" << 0777
            << QString("Nicht geschrieben: Ihr Konto hat kein Schreibrecht für die Sperrdatei %1. Eigentümer ist das "
                       "Konto root. Löschen Sie den Eintrag; beim nächsten Speichern wird eine neue Sperrdatei "
                       "angelegt.");
        QTest::newRow("German, FIFO")
            << 2 << "FIFO" << 0777
            << QString("Nicht geschrieben: Unter dem Namen der Sperrdatei, %1, steht keine Sperrdatei, sondern eine "
                       "Spezialdatei (benannte Pipe, Socket oder Gerät). Eigentümer ist das Konto root. Löschen Sie "
                       "den Eintrag; beim nächsten Speichern wird eine neue Sperrdatei angelegt.");
        QTest::newRow("German, folder holding a file, sticky folder")
            << 2 << "full folder" << 01777
            << QString("Nicht geschrieben: Unter dem Namen der Sperrdatei, %1, steht keine Sperrdatei, sondern ein "
                       "nicht leerer Ordner, vielleicht ein dorthin verschobener Ordner eines Benutzers. "
                       "Eigentümer ist das Konto root. Ihr Konto darf den Eintrag nicht verschieben: Bitten Sie den "
                       "Benutzer des Kontos root oder den Administrator, sich den Inhalt anzusehen und den Eintrag "
                       "dann zu verschieben.");
        QTest::newRow("German, the reader's own file holding bytes")
            << 2 << "own file holding bytes" << 0777
            << QString("Nicht geschrieben: Unter dem Namen der Sperrdatei, %1, steht keine Sperrdatei, sondern eine "
                       "Datei mit Inhalt, vielleicht die Datei eines Benutzers, die dorthin verschoben wurde. "
                       "Eigentümer ist Ihr Konto. Sehen Sie sich den Inhalt an, und benennen Sie den Eintrag dann um "
                       "oder verschieben Sie ihn in einen anderen Ordner; beim nächsten Speichern wird eine neue "
                       "Sperrdatei angelegt.");
    }
    void lockFileRefusedText()
    {
        QFETCH(int, langage);
        QFETCH(QString, entry);
        QFETCH(int, folderMode);
        QFETCH(QString, text);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        TestProgram program;
        ApplyLangage(langage);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Class");
        QVERIFY(!WriteFile(folder + "/List1.orv", "list").isEmpty());
        OpenToEveryone(folder);
        const QString lockFile = folder + "/.List1.orv.~koravendel-lock";
        const QByteArray native = QFile::encodeName(lockFile);
        if (entry == "another account's file") {
            QVERIFY(!WriteFile(lockFile, QByteArray()).isEmpty());
            QCOMPARE(::chmod(native.constData(), 0644), 0);
        } else if (entry.endsWith("file holding bytes")) {
            QVERIFY(!WriteFile(lockFile, "Marks: 12, 15, 9").isEmpty());
        } else if (entry == "full folder") {
            QVERIFY(!WriteFile(lockFile + "/Marks.txt", "12, 15, 9").isEmpty());
        } else if (entry == "hard link") {
            QCOMPARE(::link(QFile::encodeName(folder + "/List1.orv").constData(), native.constData()), 0);
        } else if (entry != "nothing") {
            QVERIFY(MakeOddEntry(entry.startsWith("own ") ? entry.mid(4) : entry, lockFile));
        }
        // The reader's own: "nobody"'s, as AsOtherAccount reads it.
        if (entry.startsWith("own "))
            QCOMPARE(::lchown(native.constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        const QString expected = text.arg(lockFile);
        QCOMPARE(AsOtherAccount([&] {
                     const QString told = FileErrors::Text(FileErrors::LockFileRefused, lockFile);
                     if (told != expected)
                         qWarning("told: %s", qPrintable(told));
                     return told == expected;
                 }),
                 std::optional<bool>(true));
        ApplyLangage(0);
    }

    // A write refused for rights it could not read, for a lock lost at
    // every try, for a lock its file system did not grant, or for a new
    // group with more accounts to name than its list holds, says what to
    // do, in every language; the lock file is the list's, the list what
    // another program wrote.
    void textsSayWhatToDo_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("rightsUnread");
        QTest::addColumn<QString>("lockLost");
        QTest::addColumn<QString>("lockUnavailable");
        QTest::addColumn<QString>("tooManyToName");
        QTest::newRow("en")
            << 0
            << "Not written: its access rights could not be read, and the new file would not have had "
               "them. Ask the administrator to let this account read the file (or to make /proc "
               "available to the program), then save again."
            << "Not written: each time it was tried, another program changed its folder meanwhile: its lock "
               "file vanished or was replaced, or the file itself was written by a program that does not wait for "
               "its lock. Save again; if it happens again, look for that program (one that removes hidden files, or "
               "one that copies or synchronizes the list) and stop it while you save."
            << "Not written: the file system of its folder /school/CM1 did not grant the lock that "
               "keeps other programs from writing it at the same time (in a network folder, the "
               "server's lock service may not be answering). Save again in a moment; if it happens "
               "again, ask the administrator to check the server's lock service."
            << "Not written: the new file's group has more accounts whose access would change than its access "
               "control list can name. The file is unchanged. Ask the administrator to keep the class's lists in a "
               "class folder with a group of the class's own, set up as the README says, rather than where a save "
               "gives a list a group as large as this one.";
        QTest::newRow("fr")
            << 1
            << "Non enregistré : ses droits d'accès n'ont pas pu être lus, et le nouveau fichier ne les "
               "aurait pas eus. Demandez à l'administrateur de permettre à ce compte de lire le fichier "
               "(ou de rendre /proc accessible au programme), puis enregistrez de nouveau."
            << "Non enregistré : à chaque essai, un autre programme a modifié son dossier entre-temps : son "
               "fichier de verrouillage a disparu ou a été remplacé, ou le fichier lui-même a été écrit par un "
               "programme qui n'attend pas son verrou. Enregistrez de nouveau ; si cela se reproduit, cherchez ce "
               "programme (un programme qui supprime les fichiers cachés, ou qui copie ou synchronise la liste) et "
               "arrêtez-le pendant que vous enregistrez."
            << "Non enregistré : le système de fichiers de son dossier /school/CM1 n'a pas accordé le "
               "verrou qui empêche d'autres programmes de l'écrire en même temps (dans un dossier "
               "réseau, le service de verrouillage du serveur ne répond peut-être pas). Enregistrez de "
               "nouveau dans un instant ; si cela se reproduit, demandez à l'administrateur de vérifier "
               "le service de verrouillage du serveur."
            << "Non enregistré : le groupe du nouveau fichier a plus de comptes dont l'accès changerait que sa "
               "liste de contrôle d'accès ne peut en nommer. Le fichier n'a pas changé. Demandez à l'administrateur "
               "de ranger les listes de la classe dans un dossier de classe doté d'un groupe propre à la classe, "
               "installé comme l'indique le README, plutôt que là où une liste, une fois enregistrée, reçoit un "
               "groupe aussi grand que celui-ci.";
        QTest::newRow("de")
            << 2
            << "Nicht geschrieben: Die Zugriffsrechte der Datei konnten nicht gelesen werden, und die "
               "neue Datei hätte sie nicht erhalten. Bitten Sie den Administrator, diesem Konto das "
               "Lesen der Datei zu erlauben (oder dem Programm /proc bereitzustellen), und speichern "
               "Sie dann erneut."
            << "Nicht geschrieben: Bei jedem Versuch hat ein anderes Programm den Ordner inzwischen verändert: "
               "Die Sperrdatei ist verschwunden oder ersetzt worden, oder die Datei selbst wurde von einem "
               "Programm geschrieben, das nicht auf ihre Sperre wartet. Speichern Sie erneut; geschieht es wieder, "
               "suchen Sie dieses Programm (eines, das versteckte Dateien löscht oder die Liste kopiert oder "
               "synchronisiert), und beenden Sie es, während Sie speichern."
            << "Nicht geschrieben: Das Dateisystem des Ordners /school/CM1 hat die Sperre nicht "
               "gewährt, die andere Programme daran hindert, die Datei gleichzeitig zu schreiben (in "
               "einem Netzwerkordner antwortet vielleicht der Sperrdienst des Servers nicht). Speichern "
               "Sie gleich noch einmal; geschieht es wieder, bitten Sie den Administrator, den "
               "Sperrdienst des Servers zu prüfen."
            << "Nicht geschrieben: Die Gruppe der neuen Datei hat mehr Konten, deren Zugriff sich ändern würde, "
               "als ihre Zugriffssteuerungsliste nennen kann. Die Datei ist unverändert. Bitten Sie den "
               "Administrator, für die Listen der Klasse einen Klassenordner mit einer eigenen Gruppe einzurichten, "
               "wie es die README beschreibt, statt sie dort abzulegen, wo eine Liste beim Speichern eine so große "
               "Gruppe erhält.";
    }
    void textsSayWhatToDo()
    {
        QFETCH(int, langage);
        QFETCH(QString, rightsUnread);
        QFETCH(QString, lockLost);
        QFETCH(QString, lockUnavailable);
        QFETCH(QString, tooManyToName);
        TestProgram program;
        ApplyLangage(langage);
        QCOMPARE(FileErrors::Text(FileErrors::RightsUnread), rightsUnread);
        QCOMPARE(FileErrors::Text(FileErrors::LockLost), lockLost);
        QCOMPARE(FileErrors::Text(FileErrors::LockUnavailable, "/school/CM1"), lockUnavailable);
        QCOMPARE(FileErrors::Text(FileErrors::TooManyToName), tooManyToName);
        ApplyLangage(0);
    }
    // Any code without a text of its own is told as the unknown-error text,
    // " (", the code in decimal and ")." in every language: two blanks before
    // the parenthesis in English and French, whose texts end with one, one
    // in German. A system error without a code of its own keeps its errno in
    // its code (a stale file handle, SystemError - ESTALE).
    void unknownErrorTexts_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const int io = FileErrors::CodeOf(EIO, false, "/school/CM1/List1.orv");
        QTest::newRow("-36") << 0 << io << "Unknown error I/O  (-36).";
        QTest::newRow("-36, French") << 1 << io << "Erreur inconnue E/S  (-36).";
        QTest::newRow("-36, German") << 2 << io << "Unknown error I / O (-36).";
        const int stale = FileErrors::CodeOf(ESTALE, true, "/school/CM1/List1.orv");
        QTest::newRow("ESTALE") << 0 << stale << "Unknown error I/O  (-10116).";
        QTest::newRow("ESTALE, French") << 1 << stale << "Erreur inconnue E/S  (-10116).";
        QTest::newRow("ESTALE, German") << 2 << stale << "Unknown error I / O (-10116).";
        QTest::newRow("EFBIG") << 0 << FileErrors::CodeOf(EFBIG, true, "/school/CM1/List1.orv")
                               << "Unknown error I/O  (-10027).";
        QTest::newRow("disk full") << 0 << int(FileErrors::DiskFull) << "Unknown error I/O  (-34).";
        QTest::newRow("a code of no system error") << 0 << 42 << "Unknown error I/O  (42).";
        QTest::newRow("past the errno values") << 0 << FileErrors::SystemError - 5000 << "Unknown error I/O  (-15000).";
    }
    void unknownErrorTexts()
    {
        QFETCH(int, langage);
        QFETCH(int, code);
        QFETCH(QString, text);
        TestProgram program;
        ApplyLangage(langage);
        const QString told = FileErrors::Text(code);
        ApplyLangage(0);
        QCOMPARE(told, text);
    }
};

QTEST_MAIN(TestFileErrors)
#include "tst_fileerrors.moc"
