// The preferences file "MacPrefsOrvantelline.txt": the lines of a first
// start, a round trip, the lines read by position whatever they hold, and
// the file that is missing or cannot be read.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/MW.h"
#include "classlist/Preferences.h"
#include "classlist/PreferencesFile.h"
#include "classlist/Startup.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/AutoLangModule.h"
#include "core/OpenRecentModule_200.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "services/SparkleModule.h"
#include "testsupport/FullDisk.h"
#include "testsupport/PreferenceChecks.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace classlist;

namespace {

// This value is passed to every ReadLines call. The rows expect MWLeft to be at least this value,
// and exactly this value when the file is empty.
constexpr qint32 kPalette = 85;

// A file as the writer makes it, with these values in place of the defaults
// (n recent paths).
QStringList fileWith(int n, const QStringList& changes = {})
{
    // The rows below use changes as pairs of a line position and its new text: {"17","TRUE"}
    // replaces the line read as the update check.
    return PreferenceLines(1, n, {"FormattedNames", "1", "PrintSize", "7"}, changes);
}

// This gathers values spread over several module states so one row can compare them together.
struct Read {
    double longueur;
    int unit, langage, orientation, top, left, recents;
    bool check, automatic, formatted;
    int printSize;
};

Read readBack()
{
    // Aggregate initialisation is by position, so this order must match the field order of Read. A
    // swap between two fields of the same type would compile and compare the wrong values.
    return {App::state().Longueur,
            App::state().Unit,
            SabirBasic::state().Langage,
            App::state().Orientation,
            SabirBasic::state().MWTop,
            SabirBasic::state().MWLeft,
            OpenRecentModule_200::state().NbrRecents,
            SparkleModule::state().CheckAtStart,
            AutoLangModule::state().Automatic,
            AListModule::state().FormattedNames,
            App::state().PrintSize};
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // Tests change the default locale, and a French decimal comma would otherwise leak into the
    // next test.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // First start without the folder "Koravendel": the folder is made and the
    // file written from the defaults, in the system's language.
    void firstStartWritesTheDefaults_data()
    {
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English system") << QLocale::English << "first-start-en.txt";
        QTest::newRow("French system: its decimal comma") << QLocale::French << "first-start-fr.txt";
    }
    void firstStartWritesTheDefaults()
    {
        QFETCH(QLocale::Language, system);
        QFETCH(QString, expected);
        ClassListFixture fx;
        QLocale::setDefault(QLocale(system));
        const QString folder = PreferencesFolder();
        // The fixture's home must start without the preferences folder so that OpenEvent takes the
        // first-start path.
        QVERIFY(!QFileInfo::exists(folder));
        ShellStartup::OpenEvent(Startup::Program());
        const QString file = folder + "/MacPrefsOrvantelline.txt";
        QCOMPARE(App::state().PrefFile, file);
        const QRect window = MW::Instance().geometry();
        QByteArray want = ReadFile(QFINDTESTDATA("data/" + expected));
        // The window's position is only known after start, so the expected file carries
        // placeholders that are filled from the real geometry.
        want.replace("{top}", QByteArray::number(window.top())).replace("{left}", QByteArray::number(window.left()));
        QCOMPARE(ReadFile(file), want);
        // A first-start file has 23 lines. The round trip below writes 25.
        QCOMPARE(PreferenceReader::Lines(want).size(), 23);
    }

    void roundTripRestoresEveryValue()
    {
        ClassListFixture fx;
        SetSharedSettings(App::state());
        AListModule::state().FormattedNames = false;
        App::state().PrintSize = 14;
        const QStringList lines = PreferencesFile::Lines(40, 12);
        QCOMPARE(lines.size(), 25);
        const QByteArray bytes = PreferenceReader::Bytes(lines);
        // Clearing every state here ensures that the values checked afterwards can only come from
        // the bytes read back.
        ResetAll();
        ReadBack(
            PreferenceReader::Lines(bytes),
            [](const QStringList& read) { return PreferencesFile::ReadLines(read, kPalette); },
            [] { return PreferencesFile::Lines(40, 12); });
        // The shared settings set before writing must reappear, together with the two values
        // specific to this program.
        CheckSharedSettings(App::state(), kPalette);
        QVERIFY(!AListModule::state().FormattedNames);
        QCOMPARE(App::state().PrintSize, 14);
    }

    void linesAreReadByPosition_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("formatted");
        QTest::addColumn<int>("printSize");
        QTest::addColumn<int>("recents");
        // In "ends after the automatic line", only 19 lines remain, so formatted and print size
        // keep their reset values of false and 0. Print size keeps leading digits ("12pt" gives
        // 12), and text with no digits gives 0. Language 7 is stored unchanged.
        QTest::newRow("as written") << fileWith(0) << 2 << false << false << true << 7 << 0;
        QTest::newRow("automatic language: the system's")
            << fileWith(0, {"18", "1"}) << 0 << true << false << true << 7 << 0;
        QTest::newRow("version 3 reads like 1") << fileWith(0, {"1", "3"}) << 2 << false << false << true << 7 << 0;
        QTest::newRow("TRUE in capitals") << fileWith(0, {"17", "TRUE"}) << 2 << false << true << true << 7 << 0;
        QTest::newRow("anything else is off") << fileWith(0, {"17", "yes"}) << 2 << false << false << true << 7 << 0;
        QTest::newRow("ends after the automatic line")
            << fileWith(0).mid(0, 19) << 2 << false << false << false << 0 << 0;
        QTest::newRow("digits then letters") << fileWith(0, {"22", "12pt"}) << 2 << false << false << true << 12 << 0;
        QTest::newRow("letters only") << fileWith(0, {"22", "big"}) << 2 << false << false << true << 0 << 0;
        QTest::newRow("language 7 taken as it is") << fileWith(0, {"7", "7"}) << 7 << false << false << true << 7 << 0;
        // The recent paths are capped at 15 out of 20.
        QTest::newRow("20 recent files: the 15 newest") << fileWith(20) << 2 << false << false << true << 7 << 15;
        // With a count of 1000, reading recent paths runs to the end of the file. The lines after
        // them are never reached, so formatted stays off and print size stays 0.
        QTest::newRow("a count of 1000 stops at the last line")
            << fileWith(2, {"14", "1000"}) << 2 << false << false << false << 0 << 10;
        // An empty file zeroes every value except the window corner, which is clamped to 100 and
        // kPalette.
        QTest::newRow("empty file") << QStringList() << 0 << false << false << false << 0 << 0;
    }
    void linesAreReadByPosition()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, langage);
        QFETCH(bool, automatic);
        QFETCH(bool, check);
        QFETCH(bool, formatted);
        QFETCH(int, printSize);
        QFETCH(int, recents);
        ClassListFixture fx;
        // An English locale fixes how numbers in the lines are parsed.
        QLocale::setDefault(QLocale(QLocale::English));
        PreferencesFile::ReadLines(lines, kPalette);
        const Read r = readBack();
        QCOMPARE(r.langage, langage);
        QCOMPARE(r.automatic, automatic);
        QCOMPARE(r.check, check);
        QCOMPARE(r.formatted, formatted);
        QCOMPARE(r.printSize, printSize);
        QCOMPARE(r.recents, recents);
        QVERIFY(r.top >= 100 && r.left >= kPalette);
        if (lines.isEmpty()) {
            QCOMPARE(r.longueur, 0.0);
            QCOMPARE(App::state().Scale, 0.0);
            QCOMPARE(r.unit + r.orientation, 0);
            QCOMPARE(r.top, 100);
            QCOMPARE(r.left, kPalette);
        }
        // After the cap, the first kept path is the one this row names.
        if (recents == 15)
            QCOMPARE(OpenRecentModule_200::state().FilePathName.first(),
                     QString("/home/t/Documents/QuimbalestradonData/CM5.orv"));
    }

    void languageOutsideTheThreeChangesNoText()
    {
        ClassListFixture fx(1);
        PreferencesFile::ReadLines(fileWith(0, {"7", "7"}), kPalette);
        SabirBasic::SetLangage();
        QCOMPARE(SabirBasic::state().Warning, QString("Attention"));
    }

    void missingFileIsWrittenAndAFileThatCannotBeReadIsReportedThenWrittenAgain()
    {
        ClassListFixture fx;
        // Locate fixes PrefFile, and Write is installed as the hook that App::WritePreferences
        // calls.
        Preferences::Locate();
        App::state().WritePreferences = &Preferences::Write;
        QVERIFY(!QFile::exists(App::state().PrefFile));
        // Reading a missing file writes a new one and shows no message.
        Preferences::Read();
        QVERIFY(QFile::exists(App::state().PrefFile));
        QVERIFY(fx.boxes.shown.isEmpty());
        CheckUnreadablePreferences(App::state(), fx.boxes, "MacPrefsOrvantelline.txt", &Preferences::Read);
        // value(1) gives an empty text if fewer than two boxes were shown, so the comparison then
        // fails instead of crashing.
        QCOMPARE(fx.boxes.shown.value(1).text,
                 QString("MacPrefsOrvantelline.txt: A folder, not a file, has this name: it can neither be read as a "
                         "file nor replaced by one. Move the folder elsewhere, or open the file where it is now, or "
                         "save it under another name."));
    }

    // On a full disk the write fails whole: the former file stays byte for
    // byte, the failure is reported with its own code, and false is returned.
    void fullDiskKeepsTheFormerFile()
    {
        ClassListFixture fx;
        Preferences::Locate();
        App::state().WritePreferences = &Preferences::Write;
        // This first write must succeed so that there is a full earlier file to compare against.
        QVERIFY(App::WritePreferences());
        const QByteArray before = ReadFile(App::state().PrefFile);
        QVERIFY(before.size() > 100);
        // Flipping the orientation makes the next write differ from the file on disk.
        App::state().Orientation = 1 - App::state().Orientation;
        bool written = true;
        {
            // The limit lasts only for this block, so the file is read back after it has been
            // lifted.
            FileSizeLimit limit(50);
            written = App::WritePreferences();
        }
        QVERIFY(!written);
        QCOMPARE(ReadFile(App::state().PrefFile), before);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text,
                 QString("MacPrefsOrvantelline.txt: Unknown error I/O  (-10027)."));
        // Hidden files are included, so no temporary file may be left beside the preferences file.
        QCOMPARE(QDir(App::state().PrefsFolder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"MacPrefsOrvantelline.txt"});
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
