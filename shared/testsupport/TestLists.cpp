/*
 * Helpers for class-list tests. MakeList writes a list file, public or encrypted with a password,
 * and PupilsOnDisk reads one back. HitPrivateList damages a file's bytes. The row builders supply
 * QTest columns for tests of damage, passwords, long names, dialog captions, lock entries,
 * neighbouring files and refused access.
 */
#include "testsupport/TestLists.h"

#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/FileErrors.h"
#include "testsupport/AccessLists.h"
#include "testsupport/TestSupport.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

QString MakeList(const QString& path, const QList<Pupil>& pupils, const QString& password)
{
    QList<TRecord> records;
    for (const Pupil& p : pupils)
        records.append(TRecord::Make(p.name, p.firstName, p.psw));
    QByteArray bytes;
    {
        // KeySnapshot lives only in this inner scope, which ends right after ClassListFile::Write
        // and before the bytes go to disk. KeyCiphers runs only when a password is given.
        CryptModule::KeySnapshot keep;
        if (!password.isEmpty())
            CryptModule::KeyCiphers(password);
        bytes = ClassListFile::Write(records, !password.isEmpty());
    }
    WriteFile(path, bytes);
    // Returns the absolute path, so a relative path given by the caller comes back resolved.
    return QFileInfo(path).absoluteFilePath();
}

QList<ClassListChanges::Pupil> PupilsOnDisk(const QString& path, const QString& password)
{
    const std::optional<ClassListChanges::Reading> r = ClassListChanges::ReadHeld(ReadFile(path), password);
    // When ReadHeld yields nothing, the result is empty, just like a list with no pupils.
    return r ? ClassListChanges::Pupils(r->records) : QList<ClassListChanges::Pupil>();
}

QByteArray HitPrivateList(const QByteArray& bytes, const QString& hit, quint32 seed)
{
    QByteArray hitBytes = bytes;
    // The named hit XORs the byte at index 20 with 0x5A, so bytes must be longer than 20. Any
    // other name overwrites every byte from index 16 on with the seed's random stream, so the same
    // seed always gives the same damage.
    if (hit == QLatin1String("password field changed")) {
        hitBytes[20] = char(hitBytes[20] ^ 0x5A);
        return hitBytes;
    }
    QRandomGenerator random(seed);
    for (qsizetype i = 16; i < hitBytes.size(); ++i)
        hitBytes[i] = char(random.generate());
    return hitBytes;
}

void PrivateListHitRows()
{
    QTest::addColumn<QString>("hit");
    QTest::addColumn<bool>("damaged");
    // damaged tells the test which outcome to expect for each hit.
    QTest::newRow("random after byte 16") << "random after byte 16" << true;
    QTest::newRow("password field changed") << "password field changed" << false;
}

void ListPasswordRows()
{
    QTest::addColumn<QString>("listPassword");
    QTest::newRow("public list") << QString();
    QTest::newRow("private list") << "alpha";
}

QString LongListName(int bytes, bool accented)
{
    // A plain name is bytes - 4 letters plus the four-byte ".orv", so 250 gives 246 letters.
    if (!accented)
        return QString(bytes - 4, QLatin1Char('a')) + QStringLiteral(".orv");
    // Each é takes two bytes in UTF-8. For 251: L, 123 é and .orv make 1 + 246 + 4 = 251. For an
    // even count a trailing e fills the odd byte: 248 gives L, 121 é, e and .orv, which is 1 + 242
    // + 1 + 4.
    return QStringLiteral("L") + QString((bytes - 5) / 2, QChar(0xE9)) + (bytes % 2 ? QString() : QStringLiteral("e"))
           + QStringLiteral(".orv");
}

void LongNameRows()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("accented");
    for (const int bytes : {227, 228, 247, 248, 249, 250, 254, 255})
        QTest::addRow("%d bytes", bytes) << bytes << false;
    // The accented rows reach some of the same byte counts with two-byte characters.
    for (const int bytes : {248, 251, 255})
        QTest::addRow("%d bytes, accented", bytes) << bytes << true;
}

void AddOpenListCaptionRows()
{
    QTest::addColumn<int>("langage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("action");
    QTest::newRow("en") << 0 << "Select a list of students"
                        << "Select";
    QTest::newRow("fr") << 1 << QString::fromUtf8("Sélectionner une liste d'élèves")
                        << QString::fromUtf8("Sélectionner");
    QTest::newRow("de") << 2 << QString::fromUtf8("Wählen Sie eine Liste von Schülern")
                        << QString::fromUtf8("Wählen Sie");
}

// open must show exactly one file dialog through files' script. The row's language is not fetched
// here, so the caller applies it.
void CheckOpenListCaptions(const FileDialogs::Script& files, void (*open)())
{
    QFETCH(QString, title);
    QFETCH(QString, action);
    open();
    QCOMPARE(files.shown.size(), 1);
    QCOMPARE(files.shown[0].title, title);
    QCOMPARE(files.shown[0].action, action);
}

QStringList OldLockEntryKinds()
{
    return {"FIFO",
            "link to /dev/zero",
            "dangling link",
            "link to a file",
            "folder",
            "socket",
            "another account's file",
            "hard link to a private file"};
}

void LockEntryRows()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // Each old kind at the old lock name is expected to be accepted, while three kinds at the new
    // lock name are expected to be refused.
    for (const QString& kind : OldLockEntryKinds())
        QTest::addRow("%s at .List1.orv.lock", qPrintable(kind)) << kind << QStringLiteral(".List1.orv.lock") << false;
    for (const char* kind : {"FIFO", "dangling link", "another account's file"})
        QTest::addRow("%s at .List1.orv.~koravendel-lock", kind)
            << QString(kind) << QStringLiteral(".List1.orv.~koravendel-lock") << true;
}

QStringList BesideAList()
{
    // Names placed next to List1.orv: near matches of its backup and temporary-write patterns, an
    // entry of another list and an unrelated file.
    return {"List1.orv.backup",
            ".List1.orv.backup",
            ".List1.orv.abcdef",
            ".List1.orv.Ab3xYz",
            ".List2.orv.~koravendel-write-Ab3xYz12",
            "List1.orv.~koravendel-write-Ab3xYz12",
            ".List1.orv.~koravendel-write-Ab3xYz12.bak",
            ".List1.orv.~koravendel-write-Ab3x",
            "notes.txt"};
}

void AccessRefusedRows()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QByteArray>("folderAcl");
    QTest::addColumn<int>("refuser");
    // The modes are octal: 01777 and 01770 set the sticky bit. A folder ACL from kUsersWriteList
    // makes the group-only sticky folder writable by all users, which changes the expected
    // refuser.
    QTest::newRow("read-only list") << 0777 << 0444 << QByteArray() << int(FileErrors::Refuser::File);
    QTest::newRow("another account's list in a sticky folder every account may write")
        << 01777 << 0666 << QByteArray() << int(FileErrors::Refuser::StickyOpenFolder);
    QTest::newRow("another account's list in a sticky folder of the class's group")
        << 01770 << 0666 << QByteArray() << int(FileErrors::Refuser::StickyFolder);
    QTest::newRow("another account's list in a sticky folder of the class's group that all users may write")
        << 01770 << 0666 << QByteArray(kUsersWriteList) << int(FileErrors::Refuser::StickyOpenFolder);
    QTest::newRow("folder the user may not write") << 0755 << 0666 << QByteArray() << int(FileErrors::Refuser::Folder);
}
