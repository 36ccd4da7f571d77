// Writes the seed inputs of every fuzz target into <corpus>/<target>/seed-*:
// small valid inputs made by the programs' own writers, and a few damaged
// ones made from them. Run it again after a writer changes:
//     fuzz_seeds fuzz/corpus
#include "fuzz/FuzzSeeds.h"
#include "classlist/App.h"
#include "classlist/CsvExport.h"
#include "classlist/ListDocument.h"
#include "classlist/PreferencesFile.h"
#include "classlist/Startup.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/BinaryStream.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/InstanceRequest.h"
#include "core/OpenRecentModule_200.h"
#include "core/ResultsFile.h"
#include "exercise/PreferencesFile.h"
#include "exercise/tests/ExerciseFixture.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/PreferencesFuzz.h"
#include "statistics/PreferencesFile.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>

namespace {

QList<TRecord> somePupils()
{
    return {TRecord::Make("Dupont", "Jean", "-"), TRecord::Make("L\u00e9v\u00eaque", "Zo\u00e9", "tulipe"),
            TRecord::Make("O'Neil", "Anne-\u00c9lise", "-")};
}

// bytes with the 32-bit big-endian integer at offset replaced by value.
QByteArray withInt(QByteArray bytes, qsizetype offset, qint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

QByteArray int32(qint32 value) { return withInt(QByteArray(4, '\0'), 0, value); }

// A class list written under password (public when empty).
QByteArray classList(QList<TRecord> records, const QString& password, qint32 cipher = ClassListFile::kClassListCipher)
{
    CryptModule::KeySnapshot keep;
    if (!password.isEmpty())
        CryptModule::KeyCiphers(password);
    return ClassListFile::Write(records, !password.isEmpty(), cipher);
}

Seeds classListFileSeeds()
{
    const QString password = QString::fromLatin1(FuzzEntries::kPassword);
    const QByteArray pupils = classList(somePupils(), QString());
    const QByteArray hidden = classList(somePupils(), password);
    // Public offsets: 12 the count, 16 the first field's count.
    return {
        {"seed-public-empty.orv", classList({}, QString())},
        {"seed-public-pupils.orv", pupils},
        {"seed-public-exercise-cipher.orv", classList(somePupils(), QString(), ClassListFile::kExerciseCipher)},
        {"seed-public-second-platform.orv", withInt(pupils, 8, 271828182)},
        {"seed-private-empty.orv", classList({}, password)},
        {"seed-private-pupils.orv", hidden},
        {"seed-private-flag-two.orv", withInt(hidden, 0, 2)},
        {"seed-private-other-password.orv", classList(somePupils(), QStringLiteral("autre"))},
        {"seed-wrong-platform.orv", withInt(pupils, 8, 0)},
        {"seed-short-header.orv", pupils.left(8)},
        {"seed-count-past-the-end.orv", withInt(pupils, 12, 4)},
        {"seed-negative-count.orv", withInt(pupils, 12, -1)},
        {"seed-count-above-the-most-pupils.orv", withInt(pupils, 12, ClassListFile::kMostPupils + 1)},
        {"seed-field-length-lies.orv", withInt(pupils, 16, 0x7FFFFFFF)},
        {"seed-truncated-record.orv", pupils.chopped(3)},
        {"seed-private-truncated-marker.orv", hidden.left(30)},
    };
}

Seeds privateRecordSeeds()
{
    const QString password = QString::fromLatin1(FuzzEntries::kPassword);
    const QByteArray block = FuzzEntries::PrivateRecords(classList(somePupils(), password));
    // Offsets in the block: 0 the count, 4 the first field's count.
    return {
        {"seed-empty", FuzzEntries::PrivateRecords(classList({}, password))},
        {"seed-pupils", block},
        {"seed-count-past-the-end", withInt(block, 0, 4)},
        {"seed-count-near-the-limit", withInt(block, 0, 0x7FFFFFFF)},
        {"seed-field-of-no-bytes", withInt(block, 4, 0)},
        {"seed-field-not-whole-blocks", withInt(block, 4, 12)},
        {"seed-field-length-negative", withInt(block, 4, -16)},
        {"seed-field-length-lies", withInt(block, 4, 0x7FFFFFF8)},
        {"seed-truncated", block.chopped(5)},
    };
}

// A stored text field, plain or enciphered under the key the ciphers hold.
QByteArray storedField(const QString& text, bool enciphered)
{
    TCryptedString field;
    field.Set(text);
    QByteArray bytes;
    BinaryStream out(&bytes);
    if (enciphered)
        field.WriteBinCrypted(out, TCryptedString::Cipher());
    else
        field.WriteBin(out);
    return bytes;
}

QByteArray plainField(const QString& text) { return storedField(text, false); }

QByteArray encipheredField(const QString& text) { return storedField(text, true); }

// The clear padded source of a text: ten length digits, the text, "@" up to whole blocks.
QByteArray paddedSource(const QString& text)
{
    return TCryptedString::Cipher().blowfish->DecryptBlocks(encipheredField(text).mid(4));
}

Seeds textFieldSeeds()
{
    const QByteArray abc = encipheredField("abc");
    const QByteArray padded = paddedSource("Zo\u00e9 L\u00e9v\u00eaque");
    return {
        {"seed-plain-abc", plainField("abc")},
        {"seed-plain-empty", plainField("")},
        {"seed-plain-accents", plainField("Zo\u00e9 L\u00e9v\u00eaque \u2020\u00b5")},
        {"seed-enciphered-abc", abc},
        {"seed-enciphered-empty", encipheredField("")},
        {"seed-enciphered-seven-letters", encipheredField("abcdefg")},
        {"seed-count-negative", int32(-1) + "abc"},
        {"seed-count-near-the-limit", int32(0x7FFFFFFF) + "abc"},
        {"seed-count-past-the-end", int32(4) + "abc"},
        {"seed-enciphered-not-whole-blocks", withInt(abc, 0, 12).chopped(4)},
        {"seed-short-count", QByteArray("\0\0", 2)},
        {"seed-padded-source", padded},
        {"seed-padded-source-digits-say-more", "0000000099" + padded.mid(10)},
        {"seed-padded-source-digits-negative", "-000000005" + padded.mid(10)},
        {"seed-padded-source-digits-exponent", "  1e9     " + padded.mid(10)},
    };
}

QByteArray plainRecord(const TRecord& record)
{
    QByteArray bytes;
    BinaryStream out(&bytes);
    record.WriteBin(out);
    return bytes;
}

QByteArray encipheredRecord(TRecord record)
{
    QByteArray bytes;
    BinaryStream out(&bytes);
    record.WriteBinCrypted(out);
    return bytes;
}

// Where the second field of a record begins: after the first one's count and bytes.
qsizetype secondField(const QByteArray& record) { return 4 + qFromBigEndian<qint32>(record.constData()); }

Seeds pupilRecordSeeds()
{
    const TRecord pupil = TRecord::Make("L\u00e9v\u00eaque", "Zo\u00e9", "tulipe");
    const QByteArray plain = plainRecord(pupil);
    const QByteArray enciphered = encipheredRecord(pupil);
    return {
        {"seed-plain", plain},
        {"seed-plain-empty", plainRecord(TRecord::Make("", "", ""))},
        {"seed-enciphered", enciphered},
        {"seed-enciphered-empty", encipheredRecord(TRecord::Make("", "", ""))},
        {"seed-plain-second-count-lies", withInt(plain, secondField(plain), 0x7FFFFFFF)},
        {"seed-enciphered-second-field-of-no-bytes", withInt(enciphered, secondField(enciphered), 0)},
        {"seed-enciphered-truncated", enciphered.chopped(9)},
    };
}

Seeds csvSeeds(classlist::ClassListFixture& fx)
{
    fx.AddPupil("Dupont", "Jean");
    fx.AddPupil("L\u00e9v\u00eaque", "Zo\u00e9");
    fx.AddPupil("O'Neil", "Anne-\u00c9lise");
    const QString path = QDir(fx.home.Documents()).filePath("export.csv");
    classlist::ListDocument::SaveCVSData(path);
    QFile exported(path);
    exported.open(QIODevice::ReadOnly);
    return {
        {"seed-export.csv", exported.readAll()},
        {"seed-empty.csv", QByteArray()},
        {"seed-cr.csv", "Nom;Pr\x8enom\rdupont;jean\rMARTIN;\x83ve\r"},
        {"seed-cr-lf.csv", "dupont;jean-luc\r\nabel;eve;12\r\n\r\n"},
        {"seed-lf-cr.csv", "a;b\n\rc;d\n\r"},
        {"seed-mixed-line-ends.csv", "a;b\r\n;\n;c\rd;\r\n\n\r;;"},
        {"seed-kept-as-written.csv", "\"Du pont\" ;\tJean \r'o'neil;d'arbois-"},
        {"seed-mac-roman-cases.csv", "\xb5ller;\xb9"
                                     "erre\r\xbd;\xc4\r\xd8;\xd9"},
    };
}

Seeds recentFilesSeeds()
{
    auto block = [](const QStringList& paths) {
        OpenRecentModule_200::InitRecents();
        for (const QString& p : paths)
            OpenRecentModule_200::AddRecent(p);
        return OpenRecentModule_200::PreferenceLines().join('\n').toUtf8();
    };
    QStringList fifteen;
    for (int i = 0; i < OpenRecentModule_200::kMaxRecents; ++i)
        fifteen << QStringLiteral("/home/teacher/Classes/list%1.orv").arg(i);
    return {
        {"seed-none", block({})},
        {"seed-one", block({"/home/teacher/Documents/Class 4B/pupils.orv"})},
        {"seed-fifteen", block(fifteen)},
        {"seed-count-past-the-end", "NbrRecents\n5\n/a/b.orv\n-1"},
        {"seed-count-negative", "NbrRecents\n-3\n/a/b.orv\n-1"},
        {"seed-count-near-the-limit", "NbrRecents\n2147483647\n/a.orv\n/b.orv"},
        {"seed-no-index-line", "NbrRecents\n1\n/a/b.orv"},
        {"seed-one-path-twice", "NbrRecents\n3\n/a.orv\n/b.orv\n/a.orv\n7"},
        {"seed-relative-and-odd-paths", "NbrRecents\n4\nlist.orv\n\n/dir/\nC:\\x\\y.orv\n0"},
        {"seed-more-than-fifteen", block(fifteen) + "\n" + QByteArray("/x.orv\n/y.orv")},
    };
}

Seeds instanceRequestSeeds()
{
    const QByteArray one = InstanceRequest::Encode({"/home/teacher/Documents/Class 4B/pupils.orv"});
    return {
        {"seed-no-document", InstanceRequest::Encode({})},
        {"seed-one", one},
        {"seed-two-utf8", InstanceRequest::Encode({"/home/élève/6B.orv", "/tmp/Klasse 5ä.orv"})},
        {"seed-cut", one.left(one.size() - 3)},
        {"seed-count-lies", Hex("4B4F5231 00000003") + one.mid(8)},
        {"seed-length-past-the-end", Hex("4B4F5231 00000001 00000FFF 2F61")},
        {"seed-relative-path", InstanceRequest::Encode({"pupils.orv"})},
        {"seed-text-line", "/home/teacher/pupils.orv\n"},
    };
}

// What the database of an access list's seed gives otherwise than its
// listing: the groups of each user in order that the listing leaves out
// (bits as the memberships'; none where empty), and a user (his index in
// the order of the users) with a second name, and the groups of that name.
struct Logins {
    QByteArray missed;
    int secondName = -1;
    quint8 secondGroups = 0;
};

// An access list's seed (GiveAccessList): the list's mode, whether its
// owner and group are kept and whether the database lists the accounts,
// the groups of each user in order (bits of 100, 200, 300, then the groups
// the list names), then the list (hex); the database leaves out the first
// five users whose bits unlisted has (1 for 1000 ... 16 for 5002), gives
// the logins logins says, and lists each user in order in the groups of
// added too, which his logins do not get.
QByteArray accessList(quint16 mode, bool ownerKept, bool groupKept, bool listed, const QByteArray& memberships,
                      const char* acl, int unlisted = 0, const Logins& logins = {}, const QByteArray& added = {})
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(mode, bytes.data());
    bytes += char((ownerKept ? 1 : 0) | (groupKept ? 2 : 0) | (listed ? 4 : 0) | unlisted << 3);
    bytes += char(memberships.size() | (logins.missed.isEmpty() ? 0 : 16) | (logins.secondName < 0 ? 0 : 32)
                  | (added.isEmpty() ? 0 : 64));
    bytes += memberships;
    for (const QByteArray* groups : {&logins.missed, &added})
        if (!groups->isEmpty())
            bytes += groups->leftJustified(memberships.size(), '\0', true);
    if (logins.secondName >= 0)
        bytes += QByteArray(1, char(logins.secondName)) + char(logins.secondGroups);
    return bytes + Hex(acl);
}

Seeds accessListSeeds()
{
    const char* named = "02000000 01000600ffffffff 02000600d2040000 04000400ffffffff 10000600ffffffff 20000000ffffffff";
    // The owner in the list's group, the writer in his own and in the
    // list's, another account in the writer's group.
    const QByteArray teacherAndPupils("\x01\x03\x02", 3);
    return {
        {"seed-mode-alone", accessList(06754, false, true, true, teacherAndPupils, "")},
        {"seed-everyone-writes-group-not-kept", accessList(0666, false, false, true, teacherAndPupils, "")},
        {"seed-shared-primary-group-others-write", accessList(0646, false, false, true, "\x01\x02\x02", "")},
        {"seed-group-shut-out-owner-not-in-it", accessList(0606, true, false, true, "\x02\x02\x01", "")},
        {"seed-nobody-listed", accessList(0646, false, false, false, teacherAndPupils, "")},
        // 5001, in the writer's group and the list's, which reads alone, is
        // the one account the database does not list.
        {"seed-a-member-not-listed", accessList(0646, false, false, true, "\x01\x02\x02\x03\x02", "", 8)},
        {"seed-named-user", accessList(0660, true, true, true, teacherAndPupils, named)},
        {"seed-named-user-group-not-kept", accessList(0660, true, false, true, teacherAndPupils, named)},
        {"seed-named-user-owner-not-kept", accessList(0660, false, true, true, teacherAndPupils, named)},
        {"seed-list-passed-over", accessList(0606, false, false, true, "\x01\x02\x04\x00\x00\x00",
                                             "02000000 01000600ffffffff 02000600d2040000 04000600ffffffff "
                                             "08000600 2c010000 10000000ffffffff 20000600ffffffff")},
        {"seed-every-name-shut-out", accessList(0646, true, false, true, "\x01\x02\x01\x00\x00\x00",
                                                "02000000 01000600ffffffff 02000000d2040000 04000000ffffffff "
                                                "10000400ffffffff 20000600ffffffff")},
        {"seed-reads-and-writes-through-two-groups",
         accessList(0660, false, false, true, "\x01\x02\x18\x00\x00",
                    "02000000 01000600ffffffff 04000000ffffffff 08000400 90010000 08000200 f4010000 "
                    "10000600ffffffff 20000000ffffffff")},
        {"seed-a-member-in-a-group-with-less",
         accessList(0666, false, false, true, "\x01\x02\x06",
                    "02000000 01000600ffffffff 04000600ffffffff 08000000 2c010000 10000600ffffffff "
                    "20000600ffffffff")},
        // 5001, a pupil, has a second name in the teacher's group, which
        // reads alone; the listing lists him in it with his first name's
        // groups.
        {"seed-second-name-in-the-teachers-group",
         accessList(0646, false, false, true, QByteArray("\x01\x02\x00\x02", 4), "", 0, {{}, 3, 0x01})},
        // The same second name, which the listing does not list in the
        // teacher's group at all.
        {"seed-second-name-not-listed-in-its-group",
         accessList(0646, false, false, true, QByteArray("\x01\x02\x00\x02", 4), "", 0,
                    {QByteArray("\x00\x00\x00\x01", 4), 3, 0x01})},
        // The teacher's group listed without its members: 4242 and 5001,
        // a pupil in the writer's group too, are in it by their logins.
        {"seed-a-group-listed-without-its-members",
         accessList(0646, false, false, true, "\x01\x02\x01\x03", "", 0, {QByteArray("\x00\x00\x01\x01", 4)})},
        // 5001 is listed in the list's group, which reads as the others do,
        // but not in 300, which the list shuts out: the old group's entry
        // goes, and his login with it.
        // 4242, a pupil in the writer's group, is listed in 300, which the
        // list names reading and writing, and which his login does not get:
        // he had the others' rights, and is named with them.
        {"seed-a-pupil-listed-in-a-named-group-his-login-does-not-get",
         accessList(0666, false, false, true, "\x01\x02\x02",
                    "02000000 01000600ffffffff 04000400ffffffff 08000600 2c010000 10000600ffffffff "
                    "20000600ffffffff",
                    0, {}, QByteArray("\x00\x00\x04", 3))},
        // 4242, in the list's group (the teacher in none), is listed in 300
        // too, named as widely, which his login does not get: the old
        // group's entry stays for him.
        {"seed-the-old-group-kept-for-a-login-not-in-a-named-group-it-is-listed-in",
         accessList(0664, false, false, true, QByteArray("\x00\x02\x01", 3),
                    "02000000 01000600ffffffff 04000600ffffffff 08000600 2c010000 10000600ffffffff "
                    "20000400ffffffff",
                    0, {}, QByteArray("\x00\x00\x04", 3))},
        {"seed-old-group-left-out-for-a-login-the-listing-misses",
         accessList(0644, false, false, true, QByteArray("\x01\x02\x00\x05", 4),
                    "02000000 01000600ffffffff 04000400ffffffff 08000000 2c010000 10000400ffffffff "
                    "20000400ffffffff",
                    0, {QByteArray("\x00\x00\x00\x04", 4)})},
        // The same listing, the old group reading and writing where the
        // others read and 300 giving all: its entry stays, which 5001's
        // login does not need.
        {"seed-old-group-kept-for-a-login-the-listing-misses",
         accessList(0674, false, false, true, QByteArray("\x00\x02\x00\x05", 4),
                    "02000000 01000600ffffffff 04000600ffffffff 08000700 2c010000 10000700ffffffff "
                    "20000400ffffffff",
                    0, {QByteArray("\x00\x00\x00\x04", 4)})},
        // 5001, listed in the writer's group alone, reads and writes the
        // list apart through 300 and 400, never both at once.
        {"seed-reads-and-writes-apart-through-groups-the-listing-misses",
         accessList(0666, false, false, true, QByteArray("\x01\x02\x00\x0e", 4),
                    "02000000 01000600ffffffff 04000000ffffffff 08000400 2c010000 08000200 90010000 "
                    "10000600ffffffff 20000600ffffffff",
                    0, {QByteArray("\x00\x00\x00\x0c", 4)})},
        // The same through a second name of his; his first reads and
        // writes at once, as one of the others.
        {"seed-a-second-name-reads-and-writes-apart",
         accessList(0666, false, false, true, QByteArray("\x01\x02\x00\x02", 4),
                    "02000000 01000600ffffffff 04000000ffffffff 08000400 2c010000 08000200 90010000 "
                    "10000600ffffffff 20000600ffffffff",
                    0, {{}, 3, 0x0c})},
        // The writer, the new owner, has a second name in the list's group.
        {"seed-second-name-of-the-writer", accessList(0664, false, false, true, "\x01\x02\x02", "", 0, {{}, 1, 0x01})},
        {"seed-narrow-mask", accessList(0644, true, true, true, teacherAndPupils,
                                        "02000000 01000600ffffffff 02000400d2040000 02000200feff0000 04000600ffffffff "
                                        "08000700e8030000 10000400ffffffff 20000400ffffffff")},
        {"seed-no-mask", accessList(0640, true, true, true, teacherAndPupils,
                                    "02000000 01000600ffffffff 04000400ffffffff 20000000ffffffff")},
        {"seed-no-mask-beside-named", accessList(0660, true, true, true, teacherAndPupils,
                                                 "02000000 01000600ffffffff 02000600d2040000 04000400ffffffff "
                                                 "20000000ffffffff")},
        {"seed-version-1",
         accessList(0660, true, true, true, teacherAndPupils, "01000000 01000600ffffffff 04000400ffffffff")},
        {"seed-cut", accessList(0660, true, true, true, teacherAndPupils, "02000000 01000600ffffffff 04000400ffff")},
    };
}

Seeds preferencesSeeds()
{
    classlist::Startup::ProgramDefaults();
    classlist::App::State& app = classlist::App::state();
    app.Longueur = 135;
    app.Orientation = 1;
    app.PrintSize = 7;
    return PreferencesFuzz::MakeSeeds(classlist::PreferencesFile::Lines,
                                      {.letters = {{3, "12,5cm"}, {7, "fr"}, {22, "12pt"}},
                                       .outOfRange = {{1, "3"}, {7, "7"}, {17, "TRUE"}, {18, "0"}, {22, "0"}},
                                       .own = {{"seed-cut-after-the-automatic-line", 19, {}}}});
}

// A series written by the library's writer, enciphered under the key the ciphers hold or plain.
QByteArray resultsFile(const QString& caption, const QString& level, const QStringList& records, bool enciphered)
{
    ResultsFile::Series series;
    series.identity = ResultsFile::IdentityLine("Zo\u00e9", "L\u00e9v\u00eaque",
                                                QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)));
    series.difficulty = ResultsFile::DifficultyLine(caption, level);
    series.records = records;
    return ResultsFile::Write(series, enciphered);
}

Seeds resultsFileSeeds()
{
    const QStringList records = {"45;-;17;28;28;1;1;20.0;12 (s);1", "12;x;7;84;;0;0.8;05.3;95 (s);2"};
    const QByteArray plain = resultsFile("Difficulty", "Expert", records, false);
    const QByteArray enciphered = resultsFile("Difficulty", "2", records, true);
    // The count stands after the three lines, right before the records.
    const qsizetype count = resultsFile("Difficulty", "Expert", {}, false).size() - 4;
    QByteArray other;
    {
        CryptModule::KeySnapshot keep;
        CryptModule::KeyCiphers(QStringLiteral("autre"));
        other = resultsFile("Difficulty", "1", records, true);
    }
    return {
        {"seed-plain.sec", plain},
        {"seed-enciphered.sec", enciphered},
        {"seed-plain-french-caption.sec", resultsFile("Difficult\u00e9", "D\u00e9butant", records, false)},
        {"seed-no-operation.sec", resultsFile("Difficulty", "0", {}, true)},
        {"seed-level-out-of-range.sec", resultsFile("Difficulty", "3", records, false)},
        {"seed-other-password.sec", other},
        {"seed-wrong-platform.sec", withInt(plain, 8, 0)},
        {"seed-count-past-the-end.sec", withInt(plain, count, 1000)},
        {"seed-count-negative.sec", withInt(plain, count, -1)},
        {"seed-count-near-the-limit.sec", withInt(plain, count, 0x7FFFFFFF)},
        {"seed-truncated.sec", plain.chopped(7)},
        {"seed-enciphered-truncated-marker.sec", enciphered.left(30)},
    };
}

Seeds releaseNotesSeeds()
{
    return {
        {"seed-ordinary.html", "<html><body><h2>What is new</h2><p>Tables open <b>twice</b> as <em>fast</em>.</p>"
                               "<ul><li>Quicker</li><li>Fewer <strong>bugs</strong></li></ul>"
                               "<p>See <a href=\"https://www.koravendel.example/\">our site</a>.</p></body></html>"},
        {"seed-plain.txt", "Version 2.1\n\n- quicker tables\n- fewer bugs\n"},
        {"seed-pictures.html", "<p>A <img src=\"/etc/hostname\" alt=\"big &amp; red\"> B <img src=\"p.png\">"
                               "<img src=\"file:///dev/stdin\"><img src=/dev/zero></p>"},
        {"seed-style.html",
         "<html><head><title>T</title><link rel=stylesheet href=/x.css><style>@import \"/y\";</style>"
         "<script>if (a<b) x()</script></head><body background=\"/z.png\">"
         "<p style=\"background-image: url(/w)\">Text</p><!-- <img src=x> --></body></html>"},
        {"seed-nested-tables.html",
         QByteArray("<table><tr><td>").repeated(30) + "deep" + QByteArray("</td></tr></table>").repeated(30)},
        {"seed-nested-lists.html",
         QByteArray("<ol><li>x<ul><li>y").repeated(4) + "<li>z<br>" + QByteArray("</ul>").repeated(3)},
        {"seed-emphasis.html", "<h3>A<p>B</h3><p><b>x<i>y</b>z</i></p><li>alone</li><ul>loose<li>item</ul>"},
        {"seed-references.html",
         "&lt;b&gt; &eacute;t&eacute; &#233; &#xE9; &#0; &#x110000; &bogus; a&b &#x; \xc3\xa9\xed\xa0\x80"},
        {"seed-unclosed.html", "<p>Kept</p><img src=\"/x"},
    };
}

Seeds exercisePreferencesSeeds()
{
    return PreferencesFuzz::MakeSeeds(
        exercise::PreferencesFile::Lines,
        {.letters = {{3, "12,5cm"}, {7, "fr"}, {22, "12 questions"}, {30, "x"}},
         .outOfRange = {{3, "-1.00000"}, {5, "2"}, {7, "7"}, {9, "3"}, {22, "51"}, {24, "9"}, {35, "100"}},
         .older = PreferencesFuzz::Older{3, 19},
         .own = {{"seed-cut-in-the-maxima", 30, {}}}});
}

// The file of a first start: the head (0 to 12), the recent files (13 to 15),
// the update check pair (16, 17) and the automatic language (18).
Seeds statisticsPreferencesSeeds()
{
    return PreferencesFuzz::MakeSeeds(
        statistics::PreferencesFile::Lines,
        {.letters = {{3, "12,5cm"}, {7, "fr"}, {11, "haut"}, {18, "oui"}},
         .outOfRange = {{3, "-1.00000"}, {5, "2"}, {7, "7"}, {9, "3"}, {11, "-40"}, {12, "-300"}},
         .older = PreferencesFuzz::Older{2, 18},
         .own = {
             {"seed-version-2-with-an-automatic-line", -1, {{1, "2"}}},
             {"seed-cut-in-the-window-position", 12, {}},
             {"seed-huge-values", -1, {{3, "1e308"}, {7, "99999999999"}, {11, "2147483648"}, {12, "-2147483649"}}}}});
}

// The content of a regular file entry: its 16-bit length, then its bytes.
QByteArray sized(const QByteArray& content)
{
    QByteArray bytes;
    bytes.append(char(content.size() >> 8)).append(char(content.size() & 0xff));
    return bytes + content;
}

// Class folders with results files the library writes beside links,
// sub-folders, FIFOs, a device, a socket and odd names.
Seeds folderSeeds()
{
    using FuzzEntries::FolderEntry;
    using statistics::StatisticsFixture;
    const QByteArray results = sized(ResultsFile::Write(
        StatisticsFixture::MakeSeries("Anna", "Dupont", QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)), "2",
                                      StatisticsFixture::MakeRecords(4, {1, 2}, 9)),
        false));
    const QByteArray one = FolderEntry(0, "DuAn(07-05-09 14h32mn7s", true, results);
    return {
        {"seed-one-results-file", one},
        {"seed-special-entries",
         one + FolderEntry(2, "FiFo(07-05-09 14h32mn7s", true) + FolderEntry(3, "LiFi(07-05-09 14h32mn7s", true, "\x01")
             + FolderEntry(3, "LiRe(07-05-09 14h32mn7s", true, "\x03") + FolderEntry(1, "Old(1", true)
             + FolderEntry(4, "Gone(1", true) + FolderEntry(5, "Out(1", true) + FolderEntry(6, "ZeRo(1", true)
             + FolderEntry(7, "So(1", true)},
        {"seed-odd-names", FolderEntry(0, ":)An(07-05-09 14h32mn7s", true, results)
                               + FolderEntry(0, "Ma\xc9l\xe8ve(08-05-09 14h32mn7s", true, results)
                               + FolderEntry(0, "notes", false, sized("text"))
                               + FolderEntry(0, "Damaged(1", true, sized(results.mid(2, 40)))},
        {"seed-folder-in-folder", FolderEntry(1, "Sub", false) + FolderEntry(3, "Up(1", true, "\x01")},
    };
}

// Each program's seeds, made in its own program's fixture.
bool classListSeeds(const QDir& corpus)
{
    classlist::ClassListFixture fx;
    CryptModule::KeyCiphers(QString::fromLatin1(FuzzEntries::kPassword));
    return WriteSeeds(corpus, "classlist", classListFileSeeds())
           && WriteSeeds(corpus, "classlist_private", privateRecordSeeds())
           && WriteSeeds(corpus, "textfield", textFieldSeeds()) && WriteSeeds(corpus, "pupilrecord", pupilRecordSeeds())
           && WriteSeeds(corpus, "csvimport", csvSeeds(fx)) && WriteSeeds(corpus, "recentfiles", recentFilesSeeds())
           && WriteSeeds(corpus, "resultsfile", resultsFileSeeds())
           && WriteSeeds(corpus, "preferences", preferencesSeeds())
           && WriteSeeds(corpus, "releasenotes", releaseNotesSeeds())
           && WriteSeeds(corpus, "instancerequest", instanceRequestSeeds())
           && WriteSeeds(corpus, "accesslist", accessListSeeds());
}

bool exerciseSeeds(const QDir& corpus)
{
    exercise::ExerciseFixture fx;
    return WriteSeeds(corpus, "exercise_preferences", exercisePreferencesSeeds());
}

bool statisticsSeeds(const QDir& corpus)
{
    statistics::StatisticsFixture fx;
    return WriteSeeds(corpus, "statistics_folder", folderSeeds())
           && WriteSeeds(corpus, "statistics_preferences", statisticsPreferencesSeeds());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    return classListSeeds(corpus) && exerciseSeeds(corpus) && statisticsSeeds(corpus) ? 0 : 1;
}
