// Version numbers: the classes' own version texts (GetUpdateVersion and the
// consistency checks), the update dialog's comparison, and the framework's
// comparison that chooses updates.
#include "services/SUVersion.h"
#include "services/UpdateDlg.h"
#include "services/UpdateGlobals.h"
#include "services/WEventLog.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>

using MessageBoxes::kInformationOk;

class TestUpdateVersions : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the text, the value expected, and whether one message box is expected. The
    // three fields weigh 100, 10 and 1, with no carrying. For example, "1.10.0" gives 1*100 +
    // 10*10 + 0 = 200, and "1.2.3" gives 123. A field without digits counts 0. A count of fields
    // other than three gives 0 and a box.
    void getUpdateVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("box");
        QTest::newRow("the module's version") << "2.0.0" << 200 << false;
        QTest::newRow("1.2.3") << "1.2.3" << 123 << false;
        QTest::newRow("no carrying: 1.10.0") << "1.10.0" << 200 << false;
        QTest::newRow("a field without digits") << "2.x.0" << 200 << false;
        QTest::newRow("beyond 32 bits, clamped") << "1e300.0.0" << int(std::numeric_limits<qint32>::max()) << false;
        QTest::newRow("two fields") << "2.0" << 0 << true;
        QTest::newRow("four fields") << "2.0.0.1" << 0 << true;
        QTest::newRow("empty") << "" << 0 << true;
    }
    void getUpdateVersion()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, box);
        // The fixture records each message box in fx.boxes.shown (text, flags, title). That lets a
        // test count and read the boxes.
        LibraryFixture fx;
        QCOMPARE(UpdateGlobals::GetUpdateVersion(text), value);
        QCOMPARE(fx.boxes.shown.size(), box ? 1 : 0);
        if (box) {
            // The box repeats the text as given, even when it is empty, and has no title.
            QCOMPARE(fx.boxes.shown[0].text, "This version string: " + text + " is not correctly formated");
            QCOMPARE(fx.boxes.shown[0].flags, kInformationOk);
            QVERIFY(fx.boxes.shown[0].title.isEmpty());
        }
    }

    // (The updater's own check runs in every successful InitSparkle.)
    void classesAgreeWithTheModule()
    {
        LibraryFixture fx;
        // Both classes' version texts agree with the module's 2.0.0, so neither check may show a
        // box.
        UpdateDlg::Instance().CheckVersion();
        WEventLog::Instance().CheckVersion();
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void olderClassWarns()
    {
        LibraryFixture fx;
        // The first argument is put in front of the version, and the closing text adds the
        // module's version. That is how "1.9.9" yields the whole warning checked below.
        UpdateGlobals::CheckVersion("UpdateDlg version: (", "1.9.9");
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text,
                 QString("Warning !\nUpdateDlg version: (1.9.9) is not current version: (2.0.0)."));
        QCOMPARE(fx.boxes.shown[0].flags, kInformationOk);
        QVERIFY(fx.boxes.shown[0].title.isEmpty());
    }

    void isVersionLessThan_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        // The first two fields compare as numbers. The third compares as the digits after a
        // decimal point, so .10 is below .9 and .5 equals .50. A fourth field is ignored.
        QTest::newRow("1.2.3 < 1.10.0 (w 3)") << "1.2.3"
                                              << "1.10.0" << true;
        QTest::newRow("third field as a fraction: 1.2.10 < 1.2.9") << "1.2.10"
                                                                   << "1.2.9" << true;
        QTest::newRow("1.2.9 not < 1.2.10") << "1.2.9"
                                            << "1.2.10" << false;
        QTest::newRow("1.2.5 equals 1.2.50") << "1.2.5"
                                             << "1.2.50" << false;
        QTest::newRow("1.2.50 equals 1.2.5") << "1.2.50"
                                             << "1.2.5" << false;
        QTest::newRow("four fields against three: first three") << "1.0.0.9"
                                                                << "1.0.1" << true;
        QTest::newRow("four fields, equal on three") << "2.0.0.1"
                                                     << "2.0.0" << false;
        QTest::newRow("major decides") << "1.99.99"
                                       << "2.0.0" << true;
    }
    void isVersionLessThan()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        LibraryFixture fx;
        QCOMPARE(UpdateDlg::Instance().IsVersionLessThan(a, b), less);
        // Well-formed versions never show the formatting box.
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void badVersionsShowTheMessageOnce()
    {
        LibraryFixture fx;
        UpdateDlg& dlg = UpdateDlg::Instance();
        // Both malformed comparisons give false, yet only one box appears. MsgAlreadyPublished,
        // set by the first, stops the second.
        QVERIFY(!dlg.IsVersionLessThan("2.0", "1.0.0"));
        QVERIFY(!dlg.IsVersionLessThan("1", "3.0"));
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text,
                 QString("Warging ! The version numbers 2.0 or \"1.0.0\" are not well formatted"));
        QCOMPARE(fx.boxes.shown[0].flags, 0);
        QVERIFY(dlg.MsgAlreadyPublished);
    }

    void frameworkComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("1.10.0 above 1.9.3") << "1.10.0"
                                            << "1.9.3" << 1;
        QTest::newRow("missing field is 0") << "1.2"
                                            << "1.2.0" << 0;
        QTest::newRow("2.0.0 above 1.99.99") << "2.0.0"
                                             << "1.99.99" << 1;
        QTest::newRow("fourth field counts") << "2.0.0"
                                             << "2.0.0.1" << -1;
        QTest::newRow("leading zeros") << "1.02"
                                       << "1.2" << 0;
    }
    void frameworkComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const auto x = SUVersion::Parse(a), y = SUVersion::Parse(b);
        QVERIFY(x && y);
        QCOMPARE(SUVersion::Compare(*x, *y), order);
        // Swapping the arguments must negate the order. Rows with 0 are therefore checked as equal
        // both ways.
        QCOMPARE(SUVersion::Compare(*y, *x), -order);
    }

    void notVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("empty field") << "1..2";
        QTest::newRow("letters") << "1.a";
        QTest::newRow("sign") << "-1.0";
        QTest::newRow("nine fields") << "1.2.3.4.5.6.7.8.9";
        QTest::newRow("ten digits") << "1234567890";
        QTest::newRow("blank inside") << "1. 2";
    }
    void notVersions()
    {
        QFETCH(QString, text);
        // Parse gives an empty optional for each of these texts.
        QVERIFY(!SUVersion::Parse(text));
    }
};

QTEST_MAIN(TestUpdateVersions)
#include "tst_updateversions.moc"
