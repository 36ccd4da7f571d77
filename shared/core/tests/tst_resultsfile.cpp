// The results file: its bytes against hex vectors worked out from the byte
// layout, the whole-file reader, and the arithmetic of its name.
#include "CryptModule.h"
#include "LibraryFixture.h"
#include "ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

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
const char kCipheredRecord2[] =
    "00000028 3828e522d206b6ed6dd0fa3ebe354142f4acaab3be4b6ad5d94645de8e5f5343e53aca49e8d00dfe";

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
        // The 95-character heading: ten digits, the text, 7 "@" = 112 bytes.
        QCOMPARE(next(4), hex("00000070"));
        next(112);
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
        ResultsFile::Series read;
        QCOMPARE(ResultsFile::Read(bytes, read, kListPassword), ResultsFile::Outcome::Ok);
        QCOMPARE(read.identity, written.identity);
        QCOMPARE(read.difficulty, written.difficulty);
        QCOMPARE(read.heading, QString(ResultsFile::kHeading));
        QCOMPARE(read.records, written.records);
        // Reading leaves the ciphers keyed as they were.
        QByteArray held = CryptModule::state().PassWordForCrypt;
        CryptModule::ShowPsw(held);
        QCOMPARE(held, QByteArray("another key"));
    }

    void readRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        const QByteArray head = hex(kPlainHeader) + hex(kPlainIdentity) + hex(kPlainDifficulty) + hex("00000000");
        QTest::newRow("unknown platform") << hex("00000000 00000064 00000000") << int(ResultsFile::Outcome::WrongFormat);
        QTest::newRow("short header") << hex("00000000 00000064") << int(ResultsFile::Outcome::Damaged);
        QTest::newRow("count past the end") << head + hex("7FFFFFFF") << int(ResultsFile::Outcome::Damaged);
        QTest::newRow("negative count") << head + hex("FFFFFFFF") << int(ResultsFile::Outcome::Damaged);
        QTest::newRow("record cut short") << head + hex("00000001 0000001f 3435") << int(ResultsFile::Outcome::Damaged);
        QTest::newRow("no records") << head + hex("00000000") << int(ResultsFile::Outcome::Ok);
    }
    void readRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        LibraryFixture fx;
        ResultsFile::Series read;
        read.identity = "kept";
        QCOMPARE(int(ResultsFile::Read(bytes, read)), outcome);
        if (outcome != int(ResultsFile::Outcome::Ok))
            QCOMPARE(read.identity, QString("kept"));
    }

    void wrongPassword()
    {
        LibraryFixture fx;
        fx.program.SetPassWord(kListPassword);
        const QByteArray bytes = ResultsFile::Write(cipheredSeries(), true);
        ResultsFile::Series read;
        QCOMPARE(ResultsFile::Read(bytes, read, "pupil password"), ResultsFile::Outcome::WrongPassword);
        QVERIFY(read.records.isEmpty());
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
        QTest::newRow("seconds never padded") << QDateTime(QDate(2009, 5, 7), QTime(14, 5, 7)) << "(07-05-09 14h05mn7s)";
        QTest::newRow("midnight") << QDateTime(QDate(2010, 12, 31), QTime(0, 0, 0)) << "(31-12-10 00h00mn0s)";
        QTest::newRow("last second") << QDateTime(QDate(2010, 1, 2), QTime(23, 59, 59)) << "(02-01-10 23h59mn59s)";
    }
    void timeStamp()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, stamp);
        QCOMPARE(ResultsFile::TimeStamp(moment), stamp);
        QCOMPARE(ResultsFile::FileName("DuJe", moment), "DuJe" + stamp + ".sec");
    }

    // The prefix comes from the class list: whatever it holds, the name stays
    // one entry of the list's folder.
    void safeNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "DuJe" << "DuJe(07-05-09 14h32mn7s).sec";
        QTest::newRow("parent folder") << "../" << ".._(07-05-09 14h32mn7s).sec";
        QTest::newRow("backslash") << "a\\b" << "a_b(07-05-09 14h32mn7s).sec";
        QTest::newRow("nul and tab") << QString("a") + QChar(0) + "\tb" << "a__b(07-05-09 14h32mn7s).sec";
        QTest::newRow("accents kept") << QString::fromUtf8("ÉlÉv") << QString::fromUtf8("ÉlÉv(07-05-09 14h32mn7s).sec");
    }
    void safeNames()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, name);
        QCOMPARE(ResultsFile::FileName(prefix, QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7))), name);
    }

    void dotsNeverStandAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("dot dot") << ".." << "__";
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("dots inside") << "a..b" << "a..b";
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
};

QTEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
