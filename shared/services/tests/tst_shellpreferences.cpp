// The automatic language's line that every program's preferences file
// holds: the line's number, compared with 1.
#include "core/AutoLangModule.h"
#include "services/ShellPreferences.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>

class TestShellPreferences : public QObject {
    Q_OBJECT
private slots:
    void automaticLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("1.0") << "1.0" << true;
        QTest::newRow("blank before 1") << " 1" << true;
        QTest::newRow("1.5") << "1.5" << false;
        QTest::newRow("1.9") << "1.9" << false;
        QTest::newRow("0.9") << "0.9" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "true" << false;
    }
    void automaticLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, automatic);
        LibraryFixture fx;
        AutoLangModule::state().Automatic = !automatic;
        const qint32 stored = AutoLangModule::kAutoLangage().toInt() == 2 ? 1 : 2;
        qint32 langage = stored;
        PreferenceReader in({line});
        ShellPreferences::ReadAutomatic(in, langage);
        QCOMPARE(AutoLangModule::state().Automatic, automatic);
        QCOMPARE(langage, automatic ? AutoLangModule::kAutoLangage().toInt() : stored);
        QCOMPARE(in.Pos(), 1);
    }
};

QTEST_MAIN(TestShellPreferences)
#include "tst_shellpreferences.moc"
