// The results file: its bytes against hex vectors worked out from the byte
// layout, the whole-file reader, and the arithmetic of its name.
#include "core/CryptModule.h"
#include "core/ResultsFile.h"
#include "testsupport/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A list password of sixteen bytes, the Blowfish key length that common
// tools take without padding, so that the vectors below can be checked
// with them.
const char kListPassword[] = "tulipe-du-jardin";

const char kPlainHeader[] = "00000000 00000064 12B9B0A1";
const char kCipheredHeader[] = "00000001 00000064 12B9B0A1";
// "Léa;Dupré;3324551527" as a plain string field (Mac Roman é = 8E).
const char kPlainIdentity[] = "00000014 4c8e613b447570728e3b33333234353531353237";
const char kPlainDifficulty[] = "00000012 446966666963756c74793a20457870657274";
const char kPlainRecord1[] = "0000001f 34353b2d3b31373b32383b32383b313b313b32302e303b3132202873293b31";
// A give-up: empty answer, verdict 0.
const char kPlainRecord2[] = "0000001e 31323b783b373b38343b3b303b302e383b30352e333b3935202873293b32";

// The same texts enciphered under kListPassword (Blowfish, ECB).
const char kMarker[] = "00000028 3828e522d206b6ed2dde0a894f213dac71389eb6f34ad35bbcf221b9b5a096934c1d3baf0c93716e";
const char kCipheredIdentity[] = "00000020 3828e522d206b6edc9019efc85d4ec61591b4580572aded4546855f26dc112b7";
const char kCipheredDifficulty[] = "00000018 3828e522d206b6ede2454da07e12a0cf73a22a10d1e5ae27";
// The heading: ten digits, its 95 characters, 7 "@" = 112 bytes.
const char kCipheredHeading[]
    = "00000070 3828e522d206b6ed7da4c4a4ed273ee3a030a75a9547453898dc055081fa453b1d7d43b0b597160fe257e37fe9b703f0"
      "5780d77cc6c7fecf07bd8cf4bd869f53e4d4b7571a581e922e0b8ce197be2cb2c3e80c86b33a05549e649b3d7c707c66d2f2e28a2"
      "87e3c7f2e9a39608d338e08";
const char kCipheredRecord2[]
    = "00000028 3828e522d206b6ed6dd0fa3ebe354142f4acaab3be4b6ad5d94645de8e5f5343e53aca49e8d00dfe";

ResultsFile::Series plainSeries()
{
    ResultsFile::Series s;
    s.identity = QString::fromUtf8("Léa;Dupré;3324551527");
    s.difficulty = "Difficulty: Expert";
    s.records = {"45;-;17;28;28;1;1;20.0;12 (s);1", "12;x;7;84;;0;0.8;05.3;95 (s);2"};
    return s;
}

ResultsFile::Series cipheredSeries()
{
    ResultsFile::Series s;
    s.identity = QString::fromUtf8("Léa;Dupré;3324551527");
    s.difficulty = "Difficulty: 2";
    s.records = {"12;x;7;84;;0;0.8;05.3;95 (s);2"};
    return s;
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void plainFile()
    {
        LibraryFixture fx;
        const QByteArray heading = QByteArray("0000005F") + QByteArray(ResultsFile::kHeading).toHex();
        const QByteArray expected = hex(kPlainHeader) + hex(kPlainIdentity) + hex(kPlainDifficulty)
                                    + QByteArray::fromHex(heading) + hex("00000002") + hex(kPlainRecord1)
                                    + hex(kPlainRecord2);
        QCOMPARE(ResultsFile::Write(plainSeries(), false), expected);
    }

    void encipheredFile()
    {
        LibraryFixture fx;
        fx.program.SetPassWord(kListPassword);
        const QByteArray bytes = ResultsFile::Write(cipheredSeries(), true);
        qsizetype at = 0;
        const auto next = [&](qsizetype n) {
            const QByteArray part = bytes.mid(at, n);
            at += n;
            return part;
        };
        QCOMPARE(next(12), hex(kCipheredHeader));
        QCOMPARE(next(44), hex(kMarker));
        QCOMPARE(next(36), hex(kCipheredIdentity));
        QCOMPARE(next(28), hex(kCipheredDifficulty));
        QCOMPARE(next(116), hex(kCipheredHeading));
        // The count stays in clear.
        QCOMPARE(next(4), hex("00000001"));
        QCOMPARE(next(44), hex(kCipheredRecord2));
        QCOMPARE(at, bytes.size());
    }

    void readBack_data()
    {
        QTest::addColumn<bool>("enciphered");
        QTest::newRow("plain") << false;
        QTest::newRow("enciphered") << true;
    }
    void readBack()
    {
        QFETCH(bool, enciphered);
        LibraryFixture fx;
        fx.program.SetPassWord(kListPassword);
        const ResultsFile::Series written = plainSeries();
        const QByteArray bytes = ResultsFile::Write(written, enciphered);
        fx.program.SetPassWord("another key");
        const ResultsFile::Reading reading = ResultsFile::Read(bytes, kListPassword);
        QCOMPARE(reading.outcome, ResultsFile::Outcome::Ok);
        QCOMPARE(reading.enciphered, enciphered);
        QCOMPARE(reading.lines, 3);
        QCOMPARE(reading.count, std::optional<qint32>(2));
        const ResultsFile::Series& read = reading.series;
        QCOMPARE(read.identity, written.identity);
        QCOMPARE(read.difficulty, written.difficulty);
        QCOMPARE(read.heading, QString(ResultsFile::kHeading));
        QCOMPARE(read.records, written.records);
        // Reading leaves the ciphers keyed as they were.
        QByteArray held = CryptModule::state().PassWordForCrypt;
        CryptModule::ShowPsw(held);
        QCOMPARE(held, QByteArray("another key"));
    }

    // A damaged file gives what was read before the damage. A count of 0,
    // or a negative one, promises no record: the file is read whole without.
    void readRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("records");
        // The heading as a plain field: its length, then its text, whatever fields it names.
        const QByteArray headingText(ResultsFile::kHeading);
        QByteArray heading(4, '\0');
        qToBigEndian(qint32(headingText.size()), heading.data());
        heading += headingText;
        const QByteArray head = hex(kPlainHeader) + hex(kPlainIdentity) + hex(kPlainDifficulty) + heading;
        const int none = -1;
        QTest::newRow("unknown platform")
            << hex("00000000 00000064 00000000") << int(ResultsFile::Outcome::WrongFormat) << 0 << none << 0;
        QTest::newRow("short header") << hex("00000000 00000064") << int(ResultsFile::Outcome::Damaged) << 0 << none
                                      << 0;
        QTest::newRow("identity only") << hex(kPlainHeader) + hex(kPlainIdentity) << int(ResultsFile::Outcome::Damaged)
                                       << 1 << none << 0;
        QTest::newRow("count past the end")
            << head + hex("7FFFFFFF") << int(ResultsFile::Outcome::Damaged) << 3 << 0x7FFFFFFF << 0;
        QTest::newRow("negative count, no record follows")
            << head + hex("FFFFFFFD") + hex(kPlainRecord1) << int(ResultsFile::Outcome::Ok) << 3 << -3 << 0;
        QTest::newRow("second record cut short") << head + hex("00000002") + hex(kPlainRecord1) + hex("0000001e 3132")
                                                 << int(ResultsFile::Outcome::Damaged) << 3 << 2 << 1;
        QTest::newRow("no records") << head + hex("00000000") << int(ResultsFile::Outcome::Ok) << 3 << 0 << 0;
    }
    void readRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QFETCH(int, lines);
        QFETCH(int, count);
        QFETCH(int, records);
        LibraryFixture fx;
        const ResultsFile::Reading read = ResultsFile::Read(bytes);
        QCOMPARE(int(read.outcome), outcome);
        QCOMPARE(read.lines, lines);
        QCOMPARE(read.count.value_or(-1), count);
        QCOMPARE(read.series.records.size(), records);
        if (lines >= 1)
            QCOMPARE(read.series.identity, QString::fromUtf8("Léa;Dupré;3324551527"));
    }

    // An enciphered line or record without bytes (a count of zero) is damage:
    // what was read before it is given.
    void encipheredFieldWithoutBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("count");
        const QByteArray head = hex(kCipheredHeader) + hex(kMarker);
        const QByteArray none = hex("00000000");
        QTest::newRow("identity") << head + none << 0 << -1;
        QTest::newRow("difficulty") << head + hex(kCipheredIdentity) + none << 1 << -1;
        QTest::newRow("record") << head + hex(kCipheredIdentity) + hex(kCipheredDifficulty) + hex(kCipheredHeading)
                                       + hex("00000002") + hex(kCipheredRecord2) + none
                                << 3 << 2;
    }
    void encipheredFieldWithoutBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        QFETCH(int, count);
        LibraryFixture fx;
        fx.program.SetPassWord(kListPassword);
        const ResultsFile::Reading read = ResultsFile::Read(bytes, kListPassword);
        QCOMPARE(read.outcome, ResultsFile::Outcome::Damaged);
        QCOMPARE(read.lines, lines);
        QCOMPARE(read.count.value_or(-1), count);
        if (lines >= 1)
            QCOMPARE(read.series.identity, QString::fromUtf8("Léa;Dupré;3324551527"));
        QCOMPARE(read.series.records, count > 0 ? QStringList({"12;x;7;84;;0;0.8;05.3;95 (s);2"}) : QStringList());
    }

    // The count is kept as read; the room made for records is bounded by the
    // smallest records the bytes left hold. A count larger than that (a
    // damaged count byte) reads the records that are there, and the file
    // is damaged.
    void countIsBoundedBySmallestRecords_data()
    {
        QTest::addColumn<bool>("enciphered");
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<bool>("whole");
        QTest::newRow("plain, the records held") << false << hex("00000003") << true;
        QTest::newRow("plain, one more") << false << hex("00000004") << false;
        QTest::newRow("plain, a count byte flipped") << false << hex("00000083") << false;
        QTest::newRow("plain, the largest count") << false << hex("7FFFFFFF") << false;
        QTest::newRow("enciphered, the records held") << true << hex("00000003") << true;
        QTest::newRow("enciphered, one more") << true << hex("00000004") << false;
        QTest::newRow("enciphered, the largest count") << true << hex("7FFFFFFF") << false;
    }
    void countIsBoundedBySmallestRecords()
    {
        QFETCH(bool, enciphered);
        QFETCH(QByteArray, count);
        QFETCH(bool, whole);
        LibraryFixture fx;
        fx.program.SetPassWord(kListPassword);
        ResultsFile::Series none = cipheredSeries();
        none.records.clear();
        QByteArray bytes = ResultsFile::Write(none, enciphered).chopped(4) + count;
        const QByteArray smallest = enciphered ? hex("00000001 00") : hex("00000000");
        QCOMPARE(smallest.size(), enciphered ? ResultsFile::kEncipheredRecordBytes : ResultsFile::kPlainRecordBytes);
        bytes += smallest + smallest + smallest;
        const ResultsFile::Reading read = ResultsFile::Read(bytes, kListPassword);
        QCOMPARE(read.count.value_or(-1), qFromBigEndian<qint32>(count.constData()));
        QCOMPARE(read.series.records, QStringList(3, QString()));
        QVERIFY(read.series.records.capacity() <= 3);
        QCOMPARE(read.outcome, whole ? ResultsFile::Outcome::Ok : ResultsFile::Outcome::Damaged);
    }

    void wrongPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("another list's") << "pupil password";
        QTest::newRow("none") << "";
    }
    void wrongPassword()
    {
        QFETCH(QString, password);
        LibraryFixture fx;
        fx.program.SetPassWord(kListPassword);
        const QByteArray bytes = ResultsFile::Write(cipheredSeries(), true);
        const QByteArray marker = CryptModule::state().CurrentMarker;
        const ResultsFile::Reading read = ResultsFile::Read(bytes, password);
        QCOMPARE(read.outcome, ResultsFile::Outcome::WrongPassword);
        QVERIFY(read.enciphered);
        QCOMPARE(read.lines, 0);
        // The marker stays scrambled on every path.
        QCOMPARE(CryptModule::state().CurrentMarker, marker);
    }

    // The exercise program writes a plain file's level as its caption, in
    // the language of the moment; the level number where the file holds one.
    void levels_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("level");
        for (int level = 0; level < 3; ++level)
            for (int lang = 0; lang < 3; ++lang)
                QTest::addRow("caption %d in %d", level, lang)
                    << "Difficulty: " + QString::fromUtf8(ResultsFile::kLevelCaptions[level][lang]) << level;
        QTest::newRow("letter case") << QString::fromUtf8("Schwierigkeit: anfÄnger") << 0;
        QTest::newRow("number") << "Difficulty: 2" << 2;
        QTest::newRow("number and more") << "Difficulty: 1.7 x" << 1;
        QTest::newRow("out of range") << "Difficulty: 3" << 3;
        QTest::newRow("negative") << "Difficulty: -1" << -1;
        QTest::newRow("no number") << "Difficulty: hard" << 0;
        QTest::newRow("no colon") << "Difficulty 2" << 0;
        QTest::newRow("second colon") << "Difficulty: 2: 1" << 2;
    }
    void levels()
    {
        QFETCH(QString, line);
        QFETCH(int, level);
        QCOMPARE(ResultsFile::Level(line), level);
    }

    void elapsedSeconds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("seconds");
        QTest::newRow("whole") << "125 (s)" << 125.0;
        QTest::newRow("short") << "9 (s)" << 9.0;
        QTest::newRow("fewer than five characters") << "9 (s" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void elapsedSeconds()
    {
        QFETCH(QString, field);
        QFETCH(double, seconds);
        QCOMPARE(ResultsFile::ElapsedSeconds(field), seconds);
    }

    // Each field of an operation record by its name: its name in the
    // heading, and its text in a record of a right answer (45 - 17 right at
    // the first check after 12 seconds) and of a give-up (12 x 7 after two
    // checks, 1.8 points before it, at the standard level).
    void recordFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("givenUp");
        using namespace ResultsFile::Record;
        QTest::newRow("first number") << int(Arg1) << "Arg1"
                                      << "45"
                                      << "12";
        QTest::newRow("operator") << int(Op) << "Op"
                                  << "-"
                                  << "x";
        QTest::newRow("second number") << int(Arg2) << "Arg2"
                                       << "17"
                                       << "7";
        QTest::newRow("right result") << int(Result) << "result"
                                      << "28"
                                      << "84";
        QTest::newRow("answer") << int(Answer) << "Reponse"
                                << "28"
                                << "";
        QTest::newRow("verdict") << int(Verdict) << "Appreciation"
                                 << "1"
                                 << "0";
        QTest::newRow("points") << int(Points) << "NbrPoints"
                                << "1"
                                << "0.8";
        QTest::newRow("mark") << int(Mark) << "Moyenne"
                              << "20.0"
                              << "05.3";
        QTest::newRow("elapsed time") << int(Elapsed) << "ElapsedTime + '' (s)"
                                      << "12 (s)"
                                      << "95 (s)";
        QTest::newRow("checks") << int(Tries) << "NbrTryForThisOp"
                                << "1"
                                << "2";
    }
    void recordFields()
    {
        QFETCH(int, field);
        QFETCH(QString, name);
        QFETCH(QString, right);
        QFETCH(QString, givenUp);
        const auto named = ResultsFile::Record::Field(field);
        QCOMPARE(ResultsFile::Field(QString::fromLatin1(ResultsFile::kHeading), named).toString(), name);
        QCOMPARE(ResultsFile::Field(u"45;-;17;28;28;1;1;20.0;12 (s);1", named).toString(), right);
        QCOMPARE(ResultsFile::Field(u"12;x;7;84;;0;0.8;05.3;95 (s);2", named).toString(), givenUp);
        // A record cut short lacks the fields after the cut.
        QCOMPARE(ResultsFile::Field(u"45;-;17;28;", named).toString(),
                 field <= ResultsFile::Record::Result ? right : QString());
    }

    // A record written in the parts its operation goes through: the question
    // and its result, the close, the time and checks.
    void recordParts_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("right") << QStringList{"45", "-", "17", "28", "28", "1", "1", "20.0", "1"} << 12
                               << QStringList{"45;-;17;28;", "28;1;1;20.0;", "12 (s);1"};
        QTest::newRow("given up") << QStringList{"12", "x", "7", "84", "", "0", "0.8", "05.3", "2"} << 95
                                  << QStringList{"12;x;7;84;", ";0;0.8;05.3;", "95 (s);2"};
    }
    void recordParts()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, seconds);
        QFETCH(QStringList, parts);
        using namespace ResultsFile::Record;
        QCOMPARE(ResultsFile::RecordPart({{Arg1, fields[0]}, {Op, fields[1]}, {Arg2, fields[2]}, {Result, fields[3]}}),
                 parts[0]);
        QCOMPARE(ResultsFile::RecordPart(
                     {{Answer, fields[4]}, {Verdict, fields[5]}, {Points, fields[6]}, {Mark, fields[7]}}),
                 parts[1]);
        QCOMPARE(ResultsFile::RecordPart({{Elapsed, ResultsFile::ElapsedText(seconds)}, {Tries, fields[8]}}), parts[2]);
        QCOMPARE(ResultsFile::ElapsedSeconds(ResultsFile::Field(parts.join(QString()), Elapsed).toString()),
                 double(seconds));
    }

    // Every field of Record written a part at a time: a ";" between each two
    // and none after the last, whichever field is last, and each field read
    // back by its name.
    void recordOfEveryField()
    {
        using ResultsFile::Record::Field;
        QStringList texts;
        QString record;
        for (int k = 0; k < ResultsFile::Record::kFields; ++k) {
            texts << QStringLiteral("f%1").arg(k);
            record += ResultsFile::RecordPart({{Field(k), texts.last()}});
        }
        QCOMPARE(record, texts.join(';'));
        for (int k = 0; k < ResultsFile::Record::kFields; ++k)
            QCOMPARE(ResultsFile::Field(record, Field(k)).toString(), texts[k]);
    }

    // The identity line's fields by name, as it is written.
    void identityFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("first name") << int(ResultsFile::Identity::FirstName) << "Jean";
        QTest::newRow("name") << int(ResultsFile::Identity::Name) << "Dupont";
        QTest::newRow("seconds") << int(ResultsFile::Identity::Seconds) << "3324551527";
    }
    void identityFields()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        const QString line = ResultsFile::IdentityLine("Jean", "Dupont",
                                                       QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)));
        QCOMPARE(ResultsFile::Field(line, ResultsFile::Identity::Field(field)).toString(), text);
    }

    void lines()
    {
        const QDateTime moment(QDate(2009, 5, 7), QTime(14, 32, 7));
        QCOMPARE(ResultsFile::IdentityLine("Jean;Paul", "Dupont", moment), QString("Jean;Paul;Dupont;3324551527"));
        QCOMPARE(ResultsFile::DifficultyLine("Difficulty", "Standard"), QString("Difficulty: Standard"));
    }

    void timeStamp_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("afternoon") << QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)) << "(07-05-09 14h32mn7s)";
        QTest::newRow("seconds never padded")
            << QDateTime(QDate(2009, 5, 7), QTime(14, 5, 7)) << "(07-05-09 14h05mn7s)";
        QTest::newRow("midnight") << QDateTime(QDate(2010, 12, 31), QTime(0, 0, 0)) << "(31-12-10 00h00mn0s)";
        QTest::newRow("last second") << QDateTime(QDate(2010, 1, 2), QTime(23, 59, 59)) << "(02-01-10 23h59mn59s)";
    }
    void timeStamp()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, stamp);
        QCOMPARE(ResultsFile::TimeStamp(moment), stamp);
        QCOMPARE(ResultsFile::FileName("DuJe", ResultsFile::TimeStamp(moment)), "DuJe" + stamp + ".sec");
    }

    // The prefix comes from the class list: whatever it holds, the name stays
    // one entry of the list's folder.
    void safeNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "DuJe"
                               << "DuJe(07-05-09 14h32mn7s).sec";
        QTest::newRow("parent folder") << "../"
                                       << ".._(07-05-09 14h32mn7s).sec";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b(07-05-09 14h32mn7s).sec";
        QTest::newRow("nul and tab") << QString("a") + QChar(0) + "\tb"
                                     << "a__b(07-05-09 14h32mn7s).sec";
        QTest::newRow("accents kept") << QString::fromUtf8("ÉlÉv") << QString::fromUtf8("ÉlÉv(07-05-09 14h32mn7s).sec");
        QTest::newRow("leading colon kept") << ":)An"
                                            << ":)An(07-05-09 14h32mn7s).sec";
    }
    void safeNames()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, name);
        QCOMPARE(ResultsFile::FileName(prefix, ResultsFile::TimeStamp(QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)))),
                 name);
    }

    void dotsNeverStandAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("dot dot") << ".."
                                 << "__";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("dots inside") << "a..b"
                                     << "a..b";
    }
    void dotsNeverStandAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(ResultsFile::SafeName(name), safe);
    }

    void freeName()
    {
        TestHome home;
        const QString folder = home.Documents();
        const QString name = "DuJe(07-05-09 14h32mn7s).sec";
        QCOMPARE(ResultsFile::FreeName(folder, name), name);
        for (const QString& taken : {name, QString("DuJe(07-05-09 14h32mn7s)(2).sec")}) {
            QFile f(QDir(folder).filePath(taken));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(ResultsFile::FreeName(folder, name), QString("DuJe(07-05-09 14h32mn7s)(3).sec"));
    }

    // Any entry takes its name: a dangling link too (a write through it
    // would make its target outside the folder), a folder, and a name that
    // begins with ":" is looked for in the folder, not among the resources
    // or in the working folder.
    void freeNameTakenByAnyEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::newRow("dangling link") << "DuJe(07-05-09 14h32mn7s).sec"
                                       << "link";
        QTest::newRow("folder") << "DuJe(07-05-09 14h32mn7s).sec"
                                << "folder";
        QTest::newRow("leading colon") << ":)An(07-05-09 14h32mn7s).sec"
                                       << "file";
    }
    void freeNameTakenByAnyEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        TestHome home;
        const QString folder = home.Documents() + "/class";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/" + name;
        if (entry == "link")
            QVERIFY(QFile::link(home.Documents() + "/outside/file", path));
        if (entry == "folder")
            QVERIFY(QDir().mkpath(path));
        if (entry == "file") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString free = ResultsFile::FreeName(folder, name);
        QCOMPARE(free, name.chopped(4) + "(2).sec");
        QVERIFY(!QFileInfo::exists(home.Documents() + "/outside/file"));
    }
};

QTEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
