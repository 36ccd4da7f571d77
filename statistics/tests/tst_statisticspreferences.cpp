// The preferences file "MacPrefsPendraquolix.txt": the lines of a first
// start, a round trip, files of older versions, values read by position,
// values out of their range, and the file that is missing or cannot be read.
#include "core/AutoLangModule.h"
#include "core/ClassLib.h"
#include "core/OpenRecentModule_200.h"
#include "core/Placement.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "services/SparkleModule.h"
#include "statistics/App.h"
#include "statistics/MW.h"
#include "statistics/Preferences.h"
#include "statistics/PreferencesFile.h"
#include "statistics/Startup.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/PreferenceChecks.h"
#include "testsupport/ShellChecks.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace statistics;

namespace {

// A file of version 3 as the writer makes it (n recent paths), with these
// lines changed: index, text, index, text...
QStringList fileWith(int n, const QStringList& changes = {}) { return PreferenceLines(3, n, {}, changes); }

} // namespace

class TestStatisticsPreferences : public QObject {
    Q_OBJECT
private slots:
    // Several tests change the default locale. Resetting it keeps one test's decimal point from
    // reaching the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // First start without the folder "Koravendel": the folder is made and the
    // file written from the defaults, in the system's language.
    void firstStartWritesTheDefaults_data() { LanguageRows(); }
    void firstStartWritesTheDefaults()
    {
        QFETCH(int, langage);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The fixture starts with this system language set, so the file it writes carries that
        // language.
        SetSystemLanguage(langage);
        StatisticsFixture fx;
        QCOMPARE(App::state().PrefFile, PreferencesFolder() + "/MacPrefsPendraquolix.txt");
        QCOMPARE(App::state().PrefVersion, 3);
        // The window where it stood when the file was written: at its first
        // placement, before it is sized to its table.
        const QRect window = Placement::FirstPlacement(QGuiApplication::primaryScreen()->availableGeometry(),
                                                       QSize(1144, 707 + fx.window().menuBar()->sizeHint().height()),
                                                       20);
        const QByteArray written = ReadFile(App::state().PrefFile);
        // The file holds pairs of a name line and a value line, 19 lines in all. The length 135 is
        // written with five decimals and the default locale's decimal point, and the window's top
        // and left come from the first placement above.
        const QByteArray expected = "PrefsVersion\n3\nRef Length\n135" + QLocale().decimalPoint().toUtf8()
                                    + "00000\nUnits\n0\nLangage\n" + QByteArray::number(langage)
                                    + "\nOrientation\n1\nOld MW position\n" + QByteArray::number(window.top()) + "\n"
                                    + QByteArray::number(window.left())
                                    + "\nNbrRecents\n0\n-1\nCheckAtStart\nfalse\n1\n";
        QCOMPARE(written, expected);
        // The reader must split these bytes into the same 19 lines.
        QCOMPARE(PreferenceReader::Lines(written).size(), 19);
        // A first start shows no message box.
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void roundTripRestoresEveryValue()
    {
        StatisticsFixture fx;
        SetSharedSettings(App::state());
        const QByteArray bytes = PreferenceReader::Bytes(PreferencesFile::Lines(40, 300));
        OpenRecentModule_200::InitRecents();
        // The recents and the length are reset after the bytes are made, so the check after the
        // read sees what the bytes restored.
        App::state().Longueur = 135;
        ReadBack(
            PreferenceReader::Lines(bytes),
            [](const QStringList& read) { return PreferencesFile::ReadLines(read, 85); },
            [] { return PreferencesFile::Lines(40, 300); });
        CheckSharedSettings(App::state(), 300);
    }

    void linesAreReadByPosition_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("recents");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // The rows change lines by index: 1 the version, 3 the length, 5 the unit, 7 the language,
        // 9 the orientation, 11 the top, 12 the left, 14 the recent count, 17 CheckAtStart and 18
        // the automatic choice. As written, the language is 2 and the window stands at 144, 290.
        QTest::newRow("as written") << fileWith(0) << 2 << false << false << 0 << 144 << 290;
        QTest::newRow("three recent files") << fileWith(3) << 2 << false << false << 3 << 144 << 290;
        QTest::newRow("automatic: the system's language")
            << fileWith(0, {"18", "1"}) << 0 << true << false << 0 << 144 << 290;
        QTest::newRow("version 2: the automatic line is not read, the choice kept")
            << fileWith(0, {"1", "2", "18", "0"}) << 2 << true << false << 0 << 144 << 290;
        QTest::newRow("TRUE in capitals") << fileWith(0, {"17", "TRUE"}) << 2 << false << true << 0 << 144 << 290;
        // A top of 20 and a left of 10 are replaced by 100 and by the 85 passed to ReadLines.
        QTest::newRow("top 20, left 10: 100 and the palette's width")
            << fileWith(0, {"11", "20", "12", "10"}) << 2 << false << false << 0 << 100 << 85;
        QTest::newRow("16 recent files: the 15 newest") << fileWith(16) << 2 << false << false << 15 << 144 << 290;
        // A count of 1000 runs past the end of the file, and reading stops there with 6 recents.
        QTest::newRow("a count of 1000 stops at the last line")
            << fileWith(2, {"14", "1000"}) << 2 << false << false << 6 << 144 << 290;
        // An empty file leaves every default: language 0, the true set below for Automatic, and
        // the window at 100, 85.
        QTest::newRow("empty file") << QStringList() << 0 << true << false << 0 << 100 << 85;
    }
    void linesAreReadByPosition()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, langage);
        QFETCH(bool, automatic);
        QFETCH(bool, check);
        QFETCH(int, recents);
        QFETCH(int, top);
        QFETCH(int, left);
        StatisticsFixture fx;
        // A fixed English locale keeps the rows from depending on the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English));
        OpenRecentModule_200::InitRecents();
        // Automatic is set to true before reading, so each row shows whether the file keeps or
        // clears it.
        AutoLangModule::state().Automatic = true;
        PreferencesFile::ReadLines(lines, 85);
        QCOMPARE(SabirBasic::state().Langage, langage);
        QCOMPARE(AutoLangModule::state().Automatic, automatic);
        QCOMPARE(SparkleModule::state().CheckAtStart, check);
        QCOMPARE(OpenRecentModule_200::state().NbrRecents, recents);
        QCOMPARE(SabirBasic::state().MWTop, top);
        QCOMPARE(SabirBasic::state().MWLeft, left);
    }

    // A language, unit or orientation that the file cannot mean falls back to
    // its default; the length is taken as it stands (0 gives a scale of 0).
    void valuesOutOfRangeFallBack_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("longueur");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("orientation");
        // Within their range the values are taken as read: length 142.5, unit 1, language 1 and
        // orientation 2.
        QTest::newRow("as written") << fileWith(0, {"3", "142.50000", "5", "1", "7", "1", "9", "2"}) << 142.5 << 1 << 1
                                    << 2;
        // A unit above 1, a language above 2 and an orientation above 2 fall back to 0, 0 and 1,
        // and the length keeps 135.
        QTest::newRow("unit 2, language 7, orientation 3")
            << fileWith(0, {"5", "2", "7", "7", "9", "3"}) << 135.0 << 0 << 0 << 1;
        QTest::newRow("negative unit and language, orientation 0")
            << fileWith(0, {"5", "-1", "7", "-1", "9", "0"}) << 135.0 << 0 << 0 << 1;
        // A length that is not a number reads as 0, and a language given as a word reads as 0.
        QTest::newRow("words for numbers: 0, the language English")
            << fileWith(0, {"3", "long", "7", "fr"}) << 0.0 << 0 << 0 << 1;
    }
    void valuesOutOfRangeFallBack()
    {
        QFETCH(QStringList, lines);
        QFETCH(double, longueur);
        QFETCH(int, unit);
        QFETCH(int, langage);
        QFETCH(int, orientation);
        StatisticsFixture fx;
        QLocale::setDefault(QLocale(QLocale::English));
        PreferencesFile::ReadLines(lines, 85);
        QCOMPARE(App::state().Longueur, longueur);
        // The scale is the length over 500 in each row, 0 included: 142.5 gives 0.285.
        QCOMPARE(App::state().Scale, longueur / 500);
        QCOMPARE(App::state().Unit, unit);
        QCOMPARE(SabirBasic::state().Langage, langage);
        QCOMPARE(App::state().Orientation, orientation);
    }

    // The length read is written back with every digit it has, and reads
    // back the same: also a length that fills a double.
    void aLengthReadIsWrittenBackTheSame_data()
    {
        QTest::addColumn<QString>("length");
        QTest::newRow("as written") << "142.50000";
        QTest::newRow("10^20") << "100000000000000000000.00000";
        QTest::newRow("10^308") << "1e308";
        QTest::newRow("the largest double") << "1.7976931348623157e308";
    }
    void aLengthReadIsWrittenBackTheSame()
    {
        QFETCH(QString, length);
        StatisticsFixture fx;
        QLocale::setDefault(QLocale(QLocale::English));
        PreferencesFile::ReadLines(fileWith(0, {"3", length}), 85);
        const double read = App::state().Longueur;
        // The value read must be what ClassLib::Val makes of the same text.
        QCOMPARE(read, ClassLib::Val(length));
        const QStringList written = PreferencesFile::Lines(144, 290);
        PreferencesFile::ReadLines(written, 85);
        QCOMPARE(App::state().Longueur, read);
        // Writing again after the read back gives the same lines, so the text of the length holds
        // steady after one round.
        QCOMPARE(PreferencesFile::Lines(144, 290), written);
    }

    // On a French system the stored language wins unless the automatic
    // choice was stored; the main window stays where start-up places it.
    void theStoredLanguageAppliesAtStart_data() { StoredLanguageRows(); }
    void theStoredLanguageAppliesAtStart()
    {
        QFETCH(bool, followsSystem);
        StatisticsFixture fx;
        const QPoint placed = fx.window().pos();
        // The file stores top 20 and left 10, and the last check shows that start-up leaves the
        // window where it placed it.
        CheckStoredLanguageAtStart(Startup::Program(), fileWith(0, {"11", "20", "12", "10"}));
        QCOMPARE(fx.window().PBSelectList->text(),
                 QString(followsSystem ? "Sélectionnez une liste d'élèves" : "Wählen Sie eine Liste von Schülern"));
        QCOMPARE(fx.window().pos(), placed);
    }

    void missingFileIsWrittenAndAFileThatCannotBeReadIsReportedThenWrittenAgain()
    {
        StatisticsFixture fx;
        // The fixture's start has already written the missing file without any message.
        QVERIFY(QFile::exists(App::state().PrefFile));
        QVERIFY(fx.boxes.shown.isEmpty());
        CheckUnreadablePreferences(App::state(), fx.boxes, "MacPrefsPendraquolix.txt", &Preferences::Read);
    }
};

QTEST_MAIN(TestStatisticsPreferences)
#include "tst_statisticspreferences.moc"
