// The lines every program's preferences file begins with: the stored
// language read back, and the automatic language's line (the line's
// number, compared with 1).
#include "core/AutoLangModule.h"
#include "core/TextTable.h"
#include "services/ShellPreferences.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>

// Each test builds a fresh LibraryFixture before it touches the preferences code.
class TestShellPreferences : public QObject {
    Q_OBJECT
private slots:
    // Every language there is comes back as stored; a number that names none
    // becomes the system's language.
    void storedLanguageReadBack_data()
    {
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<qint32>("read");
        // There is one row per language, from 0 to Count - 1. The rows after the loop add -1 and
        // Count, the two values just outside that range.
        for (qint32 langage = 0; langage < Langages::Count; ++langage)
            QTest::addRow("language %d", langage) << langage << langage;
        const qint32 system = AutoLangModule::kAutoLangage().toInt();
        QTest::newRow("below the first") << qint32(-1) << system;
        QTest::newRow("past the last") << qint32(Langages::Count) << system;
    }
    void storedLanguageReadBack()
    {
        QFETCH(qint32, stored);
        QFETCH(qint32, read);
        LibraryFixture fx;
        // Head is built positionally, and only the fourth field, langage, varies. Lines writes the
        // head out and Read parses it back, which keeps the raw number; WithinRange then maps an
        // out-of-range number to the system's language.
        ShellPreferences::Head head{1, 144, 0, stored, 1, 100, 100};
        ShellPreferences::Head back;
        ShellPreferences::Read(ShellPreferences::Lines(head), back);
        QCOMPARE(back.langage, stored);
        QCOMPARE(ShellPreferences::WithinRange(back).langage, read);
    }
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
        // Automatic starts opposite to the expected result, so the read must change it.
        AutoLangModule::state().Automatic = !automatic;
        // stored is chosen to differ from the automatic language: if that is 2, stored is 1,
        // otherwise 2. An unchanged langage then shows the line was not taken as automatic.
        const qint32 stored = AutoLangModule::kAutoLangage().toInt() == 2 ? 1 : 2;
        qint32 langage = stored;
        PreferenceReader in({line});
        ShellPreferences::ReadAutomatic(in, langage);
        QCOMPARE(AutoLangModule::state().Automatic, automatic);
        QCOMPARE(langage, automatic ? AutoLangModule::kAutoLangage().toInt() : stored);
        // Exactly one line is consumed whatever it holds, including an empty line or a word.
        QCOMPARE(in.Pos(), 1);
    }
};

QTEST_MAIN(TestShellPreferences)
#include "tst_shellpreferences.moc"
