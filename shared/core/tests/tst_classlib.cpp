/*
 * Tests the ClassLib helpers with Qt Test's data-driven slots: each *_data slot declares columns
 * and adds named rows, and the slot of the same name runs once per row, taking its values with
 * QFETCH and comparing the helper's result. The rows pin mask formatting, rounded quotients,
 * writing numbers and reading them back, numeric parsing, text search, clamping, seconds since
 * 1904 and point-decimal file numbers. The slots share no state but the default locale, which
 * fileNumbersUseAPoint sets and then puts back.
 */
#include "core/ClassLib.h"

#include <QTest>
#include <limits>

using namespace ClassLib;

class TestClassLib : public QObject {
    Q_OBJECT
private slots:
    // The rows set the mask rules: '#' drops digits that carry nothing (0.5 gives ".5"), '0'
    // forces them (7 gives "007"), and a number wider than the mask keeps all its whole digits.
    void format_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one decimal") << 50.0 << "###.0"
                                     << "50.0";
        QTest::newRow("rounds half up") << 199.75 << "###.0"
                                        << "199.8";
        QTest::newRow("insignificant int digits") << 0.5 << "###.0"
                                                  << ".5";
        QTest::newRow("negative fraction") << -0.5 << "###.0"
                                           << "-.5";
        QTest::newRow("wider than mask") << 12345.0 << "###.0"
                                         << "12345.0";
        QTest::newRow("two decimals") << 3.14159 << "###.00"
                                      << "3.14";
        QTest::newRow("integer mask") << 12.0 << "#####"
                                      << "12";
        QTest::newRow("integer mask rounds") << 12.6 << "#####"
                                             << "13";
        QTest::newRow("zero digit forced") << 7.0 << "000"
                                           << "007";
        QTest::newRow("hash fraction drops zeros") << 2.5 << "#.##"
                                                   << "2.5";
        QTest::newRow("every whole digit of a large number") << 1e20 << "###.00000"
                                                             << "100000000000000000000.00000";
        // Near 9e13 a double steps by 1/64, so .625 is held exactly and is a true tie; it must
        // round up to .63.
        QTest::newRow("a tie in a number's own digits rounds away from zero") << 89755699174808.625 << "00.00"
                                                                              << "89755699174808.63";
        // 142.5 / 8 is exactly 17.8125; the digit after the second decimal is 2, so the result is
        // 17.81.
        QTest::newRow("a mean time") << 142.5 / 8 << "00.00"
                                     << "17.81";
    }
    void format()
    {
        QFETCH(double, x);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(Format(x, mask), expected);
    }

    // A number written by a mask and read back is the same number, which
    // writes the same text: also where scaling by the mask's decimals would
    // pass the largest double.
    // A quotient of whole numbers rounded on its exact value: halves away
    // from zero, in either sign, less than a half towards it.
    void roundedQuotient_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("rounded");
        // 8700 / 40 is 217.5, a tie, so 218; 8699 / 40 is 217.475, so 217.
        QTest::newRow("a half") << qint64(8700) << qint64(40) << qint64(218);
        QTest::newRow("a negative half") << qint64(-8700) << qint64(40) << qint64(-218);
        QTest::newRow("below a half") << qint64(8699) << qint64(40) << qint64(217);
        QTest::newRow("negative, below a half") << qint64(-8699) << qint64(40) << qint64(-217);
        QTest::newRow("above a half") << qint64(8701) << qint64(40) << qint64(218);
        QTest::newRow("whole") << qint64(-80) << qint64(40) << qint64(-2);
        QTest::newRow("an odd denominator") << qint64(5) << qint64(3) << qint64(2);
        QTest::newRow("zero") << qint64(0) << qint64(7) << qint64(0);
        // max / 2 is ...903.5, a tie at the top of the qint64 range, so the expected result is max
        // / 2 + 1.
        QTest::newRow("the largest numerator")
            << std::numeric_limits<qint64>::max() << qint64(2) << std::numeric_limits<qint64>::max() / 2 + 1;
    }
    void roundedQuotient()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, rounded);
        QCOMPARE(RoundedQuotient(numerator, denominator), rounded);
    }

    void formatReadsBackTheSame_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("a length") << 142.5;
        QTest::newRow("10^20") << 1e20;
        QTest::newRow("10^308") << 1e308;
        QTest::newRow("the largest double") << std::numeric_limits<double>::max();
        QTest::newRow("the lowest double") << std::numeric_limits<double>::lowest();
    }
    void formatReadsBackTheSame()
    {
        QFETCH(double, x);
        // The text is read back with Val and written again; both comparisons are exact, with no
        // tolerance.
        const QString text = Format(x, "###.00000");
        QCOMPARE(Val(text), x);
        QCOMPARE(Format(Val(text), "###.00000"), text);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("val");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("integer") << "12" << 12.0 << true;
        // Val takes the leading number and ignores the rest, while IsNumeric asks that the whole
        // text, outer blanks aside, be one number.
        QTest::newRow("leading number") << "0000000003abc@@@" << 3.0 << false;
        QTest::newRow("no number") << "abc" << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("sign only") << "-" << 0.0 << false;
        QTest::newRow("fraction") << "-.5" << -0.5 << true;
        QTest::newRow("blanks around") << "  42 " << 42.0 << true;
        QTest::newRow("exponent") << "1e3" << 1000.0 << true;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(double, val);
        QFETCH(bool, numeric);
        QCOMPARE(Val(text), val);
        QCOMPARE(IsNumeric(text), numeric);
    }

    void strings()
    {
        QVERIFY(TextEquals("Secret", "sECRET"));
        QVERIFY(!TextEquals("secret", "secret "));
        // Positions count from 1 and letter case is ignored: "PON" is found at 3, a start past it
        // finds nothing (0), and an empty search gives 0.
        QCOMPARE(InStr(1, "Dupont", "PON"), 3);
        QCOMPARE(InStr(4, "Dupont", "pon"), 0);
        QCOMPARE(InStr(1, "Dupont", ""), 0);
        QCOMPARE(Mid("abcdef", 2, 3), QString("bcd"));
        QCOMPARE(Mid("abcdef", 5), QString("ef"));
        // 3e12 is clamped to the qint32 maximum, and -7.9 is cut toward zero to -7.
        QCOMPARE(ToInt32(3e12), qint32(2147483647));
        QCOMPARE(ToInt32(-7.9), qint32(-7));
    }

    void totalSecondsIsWallClockSince1904()
    {
        // The time is local wall-clock time, so the seconds are counted from the date and time as
        // written, with no zone offset.
        const QDateTime t(QDate(2026, 12, 14), QTime(9, 30, 5), Qt::LocalTime);
        const qint64 seconds = TotalSeconds(t);
        // 2026-12-14 is 44 908 days after 1904-01-01.
        QCOMPARE(seconds, qint64(44908) * 86400 + 9 * 3600 + 30 * 60 + 5);
        // This count passes the qint32 range, so TotalSeconds must return 64 bits to round-trip.
        QVERIFY(seconds > std::numeric_limits<qint32>::max());
        QCOMPARE(FromTotalSeconds(seconds), t);
    }

    void fileNumbersUseAPoint()
    {
        // The French locale writes a decimal comma; FileNumber must still write a point.
        QLocale::setDefault(QLocale(QLocale::French));
        QCOMPARE(FileNumber(12.5), QString("12.5"));
        // Putting the C locale back keeps later number formatting independent of this slot.
        QLocale::setDefault(QLocale::c());
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestClassLib)
#include "tst_classlib.moc"
