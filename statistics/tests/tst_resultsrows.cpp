// The rows of the results table made from results files, headless: every
// file written by the library's writer (plain and enciphered) and damaged
// variants, the cells of each, the weak points, the mean times, the dates
// and the keys the number columns sort by.
#include "core/CryptModule.h"
#include "statistics/ResultsRows.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>
#include <QtEndian>

using namespace statistics;

namespace {

using ResultsRows::Made;
using ResultsRows::Row;

const char kPassword[] = "Ciel d'été";
const QDateTime kMoment(QDate(2009, 5, 7), QTime(14, 32, 7));
const QLocale kLocale(QLocale::English, QLocale::UnitedKingdom);
const ResultsRows::Texts kTexts{" at ", {"Beginner", "Standard", "Expert"}, "none"};

const QStringList kRecords = {"45;-;17;28;28;1;1;20.0;12 (s);1", "12;x;7;84;;0;0.8;05.3;95 (s);2",
                              "20;+;3;23;22;0;0.8;03.7;110 (s);3", "6;x;6;36;36;1;1.8;07.2;125 (s);1"};

ResultsFile::Series series(const QString& level, const QStringList& records = kRecords)
{
    ResultsFile::Series s;
    s.identity = ResultsFile::IdentityLine(QString::fromUtf8("Léa"), QString::fromUtf8("Dupré"), kMoment);
    s.difficulty = ResultsFile::DifficultyLine("Difficulty", level);
    s.records = records;
    return s;
}

QByteArray write(const ResultsFile::Series& s, bool enciphered)
{
    CryptModule::KeySnapshot keep;
    CryptModule::KeyCiphers(kPassword);
    return ResultsFile::Write(s, enciphered);
}

std::optional<Made> make(const QByteArray& bytes, qint32 index = 4)
{
    return ResultsRows::Make(ResultsFile::Read(bytes, kPassword), index, kTexts, kLocale);
}

QStringList cells(const Row& row) { return QStringList(row.cells.begin(), row.cells.end()); }

} // namespace

class TestResultsRows : public QObject {
    Q_OBJECT
private slots:
    void wholeFile_data()
    {
        QTest::addColumn<bool>("enciphered");
        QTest::addColumn<QString>("weakNone");
        QTest::newRow("plain") << false << "";
        QTest::newRow("enciphered") << true << "none";
    }
    void wholeFile()
    {
        QFETCH(bool, enciphered);
        QFETCH(QString, weakNone);
        LibraryFixture fx;
        const std::optional<Made> made = make(write(series("Expert"), enciphered));
        QVERIFY(made);
        QCOMPARE(cells(made->row),
                 QStringList({"07/05/09 at 14:32:07", QString::fromUtf8("Dupré"), QString::fromUtf8("Léa"), "Expert",
                              "07.2", "4", "x+", "31.25", "4", "3324551527"}));
        QCOMPARE(made->row.seconds, Q_INT64_C(3324551527));
        QCOMPARE(made->series, kRecords.join('@') + '@');

        // Without a wrong answer: empty in a plain file, "none" in an enciphered one.
        const std::optional<Made> right = make(write(series("2", {kRecords[0], kRecords[3]}), enciphered));
        QCOMPARE(right->row.cells[ResultsRows::WeakPoints], weakNone);
    }

    // The level of a plain file is its caption in the language the exercise
    // program ran in; an enciphered file holds its number.
    void levels_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("enciphered");
        QTest::addColumn<QString>("shown");
        const char* const shown[] = {"Beginner", "Standard", "Expert"};
        for (int level = 0; level < 3; ++level) {
            for (int lang = 0; lang < 3; ++lang)
                QTest::addRow("plain %s in %d", shown[level], lang)
                    << QString::fromUtf8(ResultsFile::kLevelCaptions[level][lang]) << false << shown[level];
            QTest::addRow("enciphered %d", level) << QString::number(level) << true << shown[level];
        }
        QTest::newRow("no number") << "hard" << false << "Beginner";
    }
    void levels()
    {
        QFETCH(QString, level);
        QFETCH(bool, enciphered);
        QFETCH(QString, shown);
        LibraryFixture fx;
        QCOMPARE(make(write(series(level), enciphered))->row.cells[ResultsRows::Level], shown);
    }

    // What stops the reading leaves the row as far as it was filled, and the
    // row knows its series from the start.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("series");
        const QString date = "07/05/09 at 14:32:07";
        const QString name = QString::fromUtf8("Dupré");
        const QString first = QString::fromUtf8("Léa");
        const QByteArray whole = ResultsFile::Write(series("Standard"), false);
        const qsizetype countAt = ResultsFile::Write(series("Standard", {}), false).size() - 4;

        QTest::newRow("level out of range")
            << ResultsFile::Write(series("3"), false)
            << QStringList({date, name, first, "", "", "", "", "", "4", "3324551527"}) << "";
        QTest::newRow("negative level") << ResultsFile::Write(series("-1"), false)
                                        << QStringList({date, name, first, "", "", "", "", "", "4", "3324551527"})
                                        << "";
        QTest::newRow("no operation") << ResultsFile::Write(series("Standard", {}), false)
                                      << QStringList(
                                             {date, name, first, "Standard", "", "0", "", "", "4", "3324551527"})
                                      << "";
        // A count larger than the bytes can hold (a damaged count byte): the
        // records that are there are read, and the row keeps what they gave.
        const auto withCount = [&whole, countAt](const char* count) {
            return whole.left(countAt) + QByteArray::fromHex(count) + whole.mid(countAt + 4);
        };
        QTest::newRow("huge count") << withCount("7FFFFFFF")
                                    << QStringList({date, name, first, "Standard", "", "2147483647", "x+", "00.00", "4",
                                                    "3324551527"})
                                    << kRecords.join('@') + '@';
        QTest::newRow("count byte flipped")
            << withCount("00000084")
            << QStringList({date, name, first, "Standard", "", "132", "x+", "00.95", "4", "3324551527"})
            << kRecords.join('@') + '@';
        // A negative count (damaged count bytes) promises no record: the
        // count shows as it stands, the records after it are not read, and
        // the file is read whole (the "none" of an enciphered file).
        QByteArray encipheredWhole;
        qsizetype encipheredCountAt = 0;
        {
            LibraryFixture keys;
            encipheredWhole = write(series("Standard"), true);
            encipheredCountAt = write(series("Standard", {}), true).size() - 4;
        }
        QTest::newRow("negative count, plain")
            << withCount("FFFFFFFC")
            << QStringList({date, name, first, "Standard", "", "-4", "", "", "4", "3324551527"}) << "";
        QTest::newRow("negative count, enciphered")
            << encipheredWhole.left(encipheredCountAt) + QByteArray::fromHex("FFFFFFFC")
                   + encipheredWhole.mid(encipheredCountAt + 4)
            << QStringList({date, name, first, "Standard", "", "-4", "none", "", "4", "3324551527"}) << "";
        // Three enciphered records of one byte each, the smallest that read:
        // each deciphers into an empty text.
        QByteArray oneByteRecords;
        {
            LibraryFixture keys;
            oneByteRecords = write(series("Standard", {}), true).chopped(4);
        }
        oneByteRecords += QByteArray::fromHex("00000003 0000000100 0000000100 0000000100");
        QTest::newRow("one-byte records")
            << oneByteRecords
            << QStringList({date, name, first, "Standard", "", "3", "none", "00.00", "4", "3324551527"}) << "@@@";
        QTest::newRow("cut in the third record")
            << whole.left(whole.size() - 40)
            << QStringList({date, name, first, "Standard", "", "4", "x", "23.75", "4", "3324551527"})
            << kRecords.mid(0, 2).join('@') + '@';
        QTest::newRow("identity without seconds") << ResultsFile::Write(
            [] {
                auto s = series("1", {});
                s.identity = "Paul;Petit";
                return s;
            }(),
            false) << QStringList({"01/01/04 at 00:00:00", "Petit", "Paul", "Standard", "", "0", "", "", "4", ""})
                                                  << "";
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, row);
        QFETCH(QString, series);
        LibraryFixture fx;
        const std::optional<Made> made = make(bytes);
        QVERIFY(made);
        QCOMPARE(cells(made->row), row);
        QCOMPARE(made->series, series);
    }

    // The three platform numbers of the suite are read alike; any cipher number is taken.
    void platforms_data()
    {
        QTest::addColumn<qint32>("platform");
        QTest::addColumn<qint32>("cipher");
        QTest::addColumn<bool>("read");
        QTest::newRow("314159265") << 314159265 << 100 << true;
        QTest::newRow("271828182") << 271828182 << 100 << true;
        QTest::newRow("123456789, cipher 200") << 123456789 << 200 << true;
        QTest::newRow("0") << 0 << 100 << false;
    }
    void platforms()
    {
        QFETCH(qint32, platform);
        QFETCH(qint32, cipher);
        QFETCH(bool, read);
        LibraryFixture fx;
        QByteArray bytes = ResultsFile::Write(series("1"), false);
        qToBigEndian(cipher, bytes.data() + 4);
        qToBigEndian(platform, bytes.data() + 8);
        const ResultsFile::Reading reading = ResultsFile::Read(bytes, kPassword);
        QCOMPARE(reading.platform, platform);
        QCOMPARE(make(bytes).has_value(), read);
    }

    void noRow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << QByteArray::fromHex("00000000 00000064 12B9B0A1");
        QTest::newRow("unknown platform") << QByteArray::fromHex("00000000 00000064 00000001");
    }
    void noRow()
    {
        QFETCH(QByteArray, bytes);
        LibraryFixture fx;
        QVERIFY(!make(bytes));
    }

    void meanTime_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("mean");
        QTest::newRow("125 s over 4") << "1;+;1;2;2;1;1;20.0;125 (s);1" << 4 << "31.25";
        QTest::newRow("9 s over 3") << "1;+;1;2;2;1;1;20.0;9 (s);1" << 3 << "03.00";
        QTest::newRow("field of four characters") << "1;+;1;2;2;1;1;20.0;9 (s;1" << 3 << "00.00";
        QTest::newRow("no operation") << "" << 0 << "";
    }
    void meanTime()
    {
        QFETCH(QString, record);
        QFETCH(int, count);
        QFETCH(QString, mean);
        QCOMPARE(ResultsRows::MeanTimeText(record, count), mean);
    }

    // A mean time that is an exact half of a hundredth goes away from zero,
    // whichever side of it the binary quotient falls (87 / 40 is
    // 2.17499999999999982 in binary), as a mark does; below a half it goes
    // down.
    void meanTimeAtExactHalves_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("mean");
        QTest::newRow("87 s over 40") << "87" << 40 << "02.18";
        QTest::newRow("85 s over 40") << "85" << 40 << "02.13";
        QTest::newRow("23 s over 40") << "23" << 40 << "00.58";
        QTest::newRow("1287 s over 40") << "1287" << 40 << "32.18";
        QTest::newRow("1 s over 8") << "1" << 8 << "00.13";
        QTest::newRow("a quarter goes down") << "1" << 400 << "00.00";
        QTest::newRow("three quarters go up") << "3" << 400 << "00.01";
        QTest::newRow("negative, in a damaged file") << "-87" << 40 << "-02.18";
        QTest::newRow("a fraction no writer makes") << "12.5" << 4 << "03.13";
    }
    void meanTimeAtExactHalves()
    {
        QFETCH(QString, seconds);
        QFETCH(int, count);
        QFETCH(QString, mean);
        QCOMPARE(ResultsRows::MeanTimeText("1;+;1;2;2;1;1;20.0;" + seconds + " (s);1", count), mean);
    }

    // Every exact half of a series of up to 50 operations taking up to an
    // hour goes up: its text is that of the next hundredth, laid out here in
    // figures of its own.
    void everyExactHalfGoesUp()
    {
        int halves = 0;
        for (int count = 1; count <= 50; ++count)
            for (int seconds = 0; seconds <= 3600; ++seconds) {
                if ((200 * seconds) % count != 0 || (200 * seconds / count) % 2 == 0)
                    continue;
                ++halves;
                const int hundredths = (200 * seconds / count + 1) / 2;
                const QString up = QStringLiteral("%1.%2")
                                       .arg(hundredths / 100, 2, 10, QLatin1Char('0'))
                                       .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
                QCOMPARE(ResultsRows::MeanTimeText(QStringLiteral("1;+;1;2;2;1;1;20.0;%1 (s);1").arg(seconds), count),
                         up);
            }
        QVERIFY(halves > 0);
    }

    void weakPoints_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("weak");
        QTest::newRow("x then + then x") << QStringList({"1;x;1;1;;0", "1;+;1;2;3;0", "2;x;2;4;;0"}) << "x+";
        QTest::newRow("right answers only") << QStringList({"1;x;1;1;1;1", "1;-;1;0;0;1"}) << "";
        QTest::newRow("verdict read as a number") << QStringList({"1;/;1;1;;0.0", "1;-;1;0;0; 1"}) << "/";
    }
    void weakPoints()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, weak);
        QCOMPARE(ResultsRows::FindWeakPoints(records), weak);
    }

    void dates_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("above 2^31") << Q_INT64_C(3324551527) << "07/05/09 at 14:32:07";
        QTest::newRow("start of the count") << Q_INT64_C(0) << "01/01/04 at 00:00:00";
        QTest::newRow("above 2^32") << Q_INT64_C(4354819200) << "30/12/41 at 00:00:00";
    }
    void dates()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ResultsRows::DateText(seconds, " at ", kLocale), text);
        // Where no country's conventions are set, the date is in figures all the same.
        QCOMPARE(ResultsRows::DateText(seconds, " at ", QLocale::c()), text);
    }

    // The time of a row is what the locale writes for its format, in every
    // locale the toolkit knows: 12 and 24 hours, AM/PM texts before or after,
    // other figures, quoted text.
    void timesAsEveryLocaleWritesThem()
    {
        const QList<int> seconds = [] {
            QList<int> all{0, 59, 3599, 3600, 43199, 43200, 46800, 86399};
            for (int s = 37; s < 86400; s += 1013)
                all << s;
            return all;
        }();
        const QString at = QStringLiteral("\u0001");
        int formats = 0;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString format = ResultsRows::TimeFormat(locale);
            ++formats;
            for (const int second : seconds) {
                const QString written = ResultsRows::DateText(second, at, locale);
                QCOMPARE(written.mid(written.indexOf(at) + 1), locale.toString(QTime(0, 0).addSecs(second), format));
            }
        }
        QVERIFY(formats > 100);
    }

    void numberKeys_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("key");
        QTest::addColumn<bool>("keyed");
        QTest::newRow("mark") << int(ResultsRows::Mark) << "07.2" << 7.2 << true;
        QTest::newRow("operations") << int(ResultsRows::Operations) << "12" << 12.0 << true;
        QTest::newRow("mean time") << int(ResultsRows::MeanTime) << "103.50" << 103.5 << true;
        QTest::newRow("empty mark") << int(ResultsRows::Mark) << "" << 0.0 << false;
        QTest::newRow("name") << int(ResultsRows::Name) << "12" << 0.0 << false;
    }
    void numberKeys()
    {
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(double, key);
        QFETCH(bool, keyed);
        const std::optional<double> got = ResultsRows::NumberKey(cell, text);
        QCOMPARE(got.has_value(), keyed);
        if (keyed)
            QCOMPARE(*got, key);
    }

    void fields()
    {
        QCOMPARE(ResultsFile::FieldOf(u"a;b;c", u';', 2).toString(), QString("b"));
        QCOMPARE(ResultsFile::FieldOf(u"a;b;c", u';', 4).toString(), QString());
        QCOMPARE(ResultsFile::FieldOf(u"a;b;c", u';', 0).toString(), QString());
        QCOMPARE(ResultsRows::Records("a@b@"), QStringList({"a", "b"}));
        QCOMPARE(ResultsRows::Records(""), QStringList());
    }
};

QTEST_MAIN(TestResultsRows)
#include "tst_resultsrows.moc"
