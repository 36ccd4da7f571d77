// The preferences file "MacPrefsQuimbalestradon.txt": the lines of a first
// start, a round trip, files of older versions, values read by position and
// those out of their range, and the file that is missing or cannot be read.
#include "core/AutoLangModule.h"
#include "core/OpenRecentModule_200.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/Preferences.h"
#include "exercise/PreferencesFile.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "services/SparkleModule.h"
#include "testsupport/PreferenceChecks.h"
#include "testsupport/TestSupport.h"
#include "widgets/FileErrorBox.h"

#include <QFile>
#include <QTest>

using namespace exercise;

namespace {

// A file of version 6 as the writer makes it (n recent paths), with these
// lines changed: index, text, index, text...
QStringList fileWith(int n, const QStringList& changes = {})
{
    // With no recent paths, these 17 lines fill indices 19 to 35 of the 36-line file. As the test
    // rows use them, "20" is the competition flag, "22" the number of operations, and "24" to "35"
    // the twelve maxima, holding 50 to 61.
    QStringList own{"OkForCompetition", "1", "Nombre de questions", "25", "Difficulty parameters"};
    for (int i = 0; i < 12; ++i)
        own << QString::number(50 + i);
    return PreferenceLines(6, n, own, changes);
}

// The twelve maxima in file order.
QList<qint32> maxima()
{
    const QuimbalModule::State& m = QuimbalModule::state();
    QList<qint32> values;
    // Each level gives addition, subtraction, multiplication and division in that order. Three
    // levels make 12 values, in the same order as file indices 24 to 35.
    for (size_t level = 0; level < 3; ++level)
        values << m.gAddMax[level] << m.gSubMax[level] << m.gMulMax[level] << m.gDivMax[level];
    return values;
}

// Level 0 is 20, 20, 10, 10; level 1 is 30, 30, 20, 20; level 2 is 40, 40, 30, 30.
const QList<qint32> kDefaultMaxima{20, 20, 10, 10, 30, 30, 20, 20, 40, 40, 30, 30};
const QList<qint32> kFileMaxima{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // Several tests change the default locale. Restoring it after each test keeps the next one
    // from inheriting a language.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // First start without the folder "Koravendel": the folder is made and the
    // file written from the defaults.
    void firstStartWritesTheDefaults()
    {
        // This is set before the fixture starts, so the first-start file is written with English
        // texts and matches first-start-en.txt.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ExerciseFixture fx;
        const QString file = PreferencesFolder() + "/MacPrefsQuimbalestradon.txt";
        QCOMPARE(App::state().PrefFile, file);
        QCOMPARE(App::state().PrefVersion, 6);
        const QRect window = fx.window().geometry();
        QByteArray want = ReadFile(QFINDTESTDATA("data/first-start-en.txt"));
        // The window's position is not fixed, so the expected file holds {top} and {left}
        // placeholders. They are filled in from the window's real geometry.
        want.replace("{top}", QByteArray::number(window.top())).replace("{left}", QByteArray::number(window.left()));
        const QStringList expected = PreferenceReader::Lines(want);
        const QStringList written = PreferenceReader::Lines(ReadFile(file));
        // This checks that the data file itself has the 36 lines of a version-6 file, so the loop
        // below compares every line.
        QCOMPARE(expected.size(), 36);
        QCOMPARE(written.size(), expected.size());
        // Comparing line by line makes a failure name the first line that differs.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(written[i], expected[i]);
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void roundTripRestoresEveryValue()
    {
        ExerciseFixture fx;
        SetSharedSettings(App::state());
        // The path contains a newline, so the round trip also carries a recent path that spans two
        // lines.
        OpenRecentModule_200::AddRecent("/home/t/Listes/two\nlines.orv");
        App::state().OkForCompetition = true;
        App::state().NbrMaxEssais = 25;
        QuimbalModule::state().gDivMax = {99, 98, 97};
        // The same two arguments are used again as the writer given to ReadBack. The -30 is
        // checked back by CheckSharedSettings.
        const QStringList lines = PreferencesFile::Lines(40, -30);
        QCOMPARE(lines.size(), 36 + 2);
        const QByteArray bytes = PreferenceReader::Bytes(lines);
        // The written values are reset to defaults before reading back. The checks below can then
        // pass only if the read restores them, not because they were left in place.
        QuimbalModule::DefaultMaxima();
        App::state().NbrMaxEssais = 10;
        OpenRecentModule_200::InitRecents();
        ReadBack(PreferenceReader::Lines(bytes), PreferencesFile::ReadLines,
                 [] { return PreferencesFile::Lines(40, -30); });
        CheckSharedSettings(App::state(), -30);
        QVERIFY(App::state().OkForCompetition);
        QCOMPARE(App::state().NbrMaxEssais, 25);
        QCOMPARE(QuimbalModule::state().gDivMax, QuimbalModule::LevelValues({99, 98, 97}));
    }

    void linesAreReadByPosition_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("competition");
        QTest::addColumn<int>("operations");
        QTest::addColumn<QList<qint32>>("maxima");
        QTest::addColumn<int>("recents");
        QTest::newRow("as written") << fileWith(0) << 2 << false << false << true << 25 << kFileMaxima << 0;
        QTest::newRow("three recent files") << fileWith(3) << 2 << false << false << true << 25 << kFileMaxima << 3;
        QTest::newRow("automatic: the system's")
            << fileWith(0, {"18", "1"}) << 0 << true << false << true << 25 << kFileMaxima << 0;
        QTest::newRow("automatic 1.0 is 1")
            << fileWith(0, {"18", "1.0"}) << 0 << true << false << true << 25 << kFileMaxima << 0;
        // At index 18, "1.0" counts as set. At index 20 it leaves competition false, so the two
        // flags are read differently.
        QTest::newRow("competition 1.0 is not 1")
            << fileWith(0, {"20", "1.0"}) << 2 << false << false << false << 25 << kFileMaxima << 0;
        // "TRUE" at index 17 turns on the update check at start, so the capitals are accepted.
        QTest::newRow("TRUE in capitals")
            << fileWith(0, {"17", "TRUE"}) << 2 << false << true << true << 25 << kFileMaxima << 0;
        // Index 1 is the version. Version 5 gives default maxima. Version 3 also gives the default
        // 10 operations and no competition.
        QTest::newRow("version 5: default maxima")
            << fileWith(0, {"1", "5"}) << 2 << false << false << true << 25 << kDefaultMaxima << 0;
        QTest::newRow("version 3: default operations")
            << fileWith(0, {"1", "3"}) << 2 << false << false << false << 10 << kDefaultMaxima << 0;
        QTest::newRow("version 2: automatic kept")
            << fileWith(0, {"1", "2", "18", "0"}) << 2 << true << false << false << 10 << kDefaultMaxima << 0;
        // At index 7, letters and the number 7 both give language 0.
        QTest::newRow("letters for a language: English")
            << fileWith(0, {"7", "fr"}) << 0 << false << false << true << 25 << kFileMaxima << 0;
        QTest::newRow("language 7: the system's")
            << fileWith(0, {"7", "7"}) << 0 << false << false << true << 25 << kFileMaxima << 0;
        // Both 51 and 0 fall back to 10 operations, while 25 in the other rows is kept.
        QTest::newRow("51 operations: 10")
            << fileWith(0, {"22", "51"}) << 2 << false << false << true << 10 << kFileMaxima << 0;
        QTest::newRow("0 operations: 10")
            << fileWith(0, {"22", "0"}) << 2 << false << false << true << 10 << kFileMaxima << 0;
        QList<qint32> mixed = kFileMaxima;
        mixed[0] = 20;
        mixed[11] = 30;
        // Index 24 is the first maximum and index 35 the last. 9 and 100 each fall back to their
        // own default, 20 and 30, while the other ten file values are kept.
        QTest::newRow("maxima 9 and 100: their defaults")
            << fileWith(0, {"24", "9", "35", "100"}) << 2 << false << false << true << 25 << mixed << 0;
        // Twenty recent paths are cut down to a count of 15.
        QTest::newRow("20 recent files: the 15 newest")
            << fileWith(20) << 2 << false << false << true << 25 << kFileMaxima << 15;
        // A count of 1000 at index 14 uses up the remaining lines as paths, so the recents stop at
        // 15. Competition, operations and maxima then have no lines left and keep their defaults.
        QTest::newRow("a count of 1000 stops at the last line")
            << fileWith(2, {"14", "1000"}) << 2 << false << false << false << 10 << kDefaultMaxima << 15;
        QTest::newRow("empty file") << QStringList() << 0 << true << false << false << 10 << kDefaultMaxima << 0;
    }
    void linesAreReadByPosition()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, langage);
        QFETCH(bool, automatic);
        QFETCH(bool, check);
        QFETCH(bool, competition);
        QFETCH(int, operations);
        QFETCH(QList<qint32>, maxima);
        QFETCH(int, recents);
        ExerciseFixture fx;
        QLocale::setDefault(QLocale(QLocale::English));
        // The values are preset against what most rows expect, so a row passes only if the reader
        // sets them. Automatic set to true also shows when the flag is left unread.
        OpenRecentModule_200::InitRecents();
        AutoLangModule::state().Automatic = true;
        App::state().OkForCompetition = false;
        PreferencesFile::ReadLines(lines);
        QCOMPARE(SabirBasic::state().Langage, langage);
        QCOMPARE(AutoLangModule::state().Automatic, automatic);
        QCOMPARE(SparkleModule::state().CheckAtStart, check);
        QCOMPARE(App::state().OkForCompetition, competition);
        QCOMPARE(App::state().NbrMaxEssais, operations);
        QCOMPARE(::maxima(), maxima);
        QCOMPARE(OpenRecentModule_200::state().NbrRecents, recents);
        // Whatever the row, the window top, page length, unit and orientation must stay within
        // these bounds.
        QVERIFY(SabirBasic::state().MWTop >= 100);
        QVERIFY(App::state().Longueur > 0);
        QVERIFY(App::state().Unit == 0 || App::state().Unit == 1);
        QVERIFY(App::state().Orientation == 1 || App::state().Orientation == 2);
    }

    void outOfRangePageValuesFallBack_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("longueur");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("orientation");
        // Index 3 is the page length, 5 the unit and 9 the orientation. "142.50000" reads as
        // 142.5.
        QTest::newRow("as written") << fileWith(0, {"3", "142.50000", "5", "1", "9", "2"}) << 142.5 << 1 << 2;
        // A length of 0 falls back to 135, unit 2 to 0, and orientation 3 to 1.
        QTest::newRow("length 0, unit 2, orientation 3")
            << fileWith(0, {"3", "0", "5", "2", "9", "3"}) << 135.0 << 0 << 1;
        QTest::newRow("negative length and unit, orientation 0")
            << fileWith(0, {"3", "-4", "5", "-1", "9", "0"}) << 135.0 << 0 << 1;
    }
    void outOfRangePageValuesFallBack()
    {
        QFETCH(QStringList, lines);
        QFETCH(double, longueur);
        QFETCH(int, unit);
        QFETCH(int, orientation);
        ExerciseFixture fx;
        PreferencesFile::ReadLines(lines);
        QCOMPARE(App::state().Longueur, longueur);
        // Scale is derived from the length read: 142.5 / 500 = 0.285, and 135 / 500 = 0.27.
        QCOMPARE(App::state().Scale, longueur / 500);
        QCOMPARE(App::state().Unit, unit);
        QCOMPARE(App::state().Orientation, orientation);
    }

    void anOlderFileIsRewrittenAsVersion6()
    {
        ExerciseFixture fx;
        // A version-3 file is cut to its first 19 lines, indices 0 to 18, so nothing from index 19
        // on is present. The rewrite must still produce a full version-6 file with the default
        // maxima from index 24.
        PreferencesFile::ReadLines(fileWith(0, {"1", "3"}).mid(0, 19));
        const QStringList lines = PreferencesFile::Lines(144, 290);
        QCOMPARE(lines.size(), 36);
        QCOMPARE(lines[1], QString("6"));
        QCOMPARE(lines.mid(24), QStringList({"20", "20", "10", "10", "30", "30", "20", "20", "40", "40", "30", "30"}));
    }

    void missingFileIsWrittenAndAFileThatCannotBeReadIsReportedThenWrittenAgain()
    {
        ExerciseFixture fx;
        // No preferences file existed before the fixture started, so this one was written at
        // start-up.
        QVERIFY(QFile::exists(App::state().PrefFile));
        QVERIFY(fx.boxes.shown.isEmpty());
        // Preferences::Read is passed as the reader that CheckUnreadablePreferences runs against
        // the file.
        CheckUnreadablePreferences(App::state(), fx.boxes, "MacPrefsQuimbalestradon.txt", &Preferences::Read);
    }

    // The file error box of the preferences file by code, in the three
    // languages; an access refused names the preferences folder.
    void fileErrorTextsByCode_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("en 100") << 0 << 100 << "Destination does not exist"
                                << "Warning !";
        QTest::newRow("en 101") << 0 << 101 << "File not found"
                                << "Warning !";
        QTest::newRow("en 102 names the folder")
            << 0 << 102 << "Access denied. Adjust your access right in folder {folder}"
            << "Warning !";
        QTest::newRow("en 103") << 0 << 103 << "Out of memory"
                                << "Warning !";
        QTest::newRow("en 104") << 0 << 104 << "File in use"
                                << "Warning !";
        QTest::newRow("en 105") << 0 << 105 << "Invalid name"
                                << "Warning !";
        QTest::newRow("en -5000 alone") << 0 << -5000 << "Access denied. Adjust your access right in folder "
                                        << "Warning !";
        // A code outside the known ones gives the generic text, with the code in parentheses.
        QTest::newRow("en -7") << 0 << -7 << "Unknown error I/O  (-7)."
                               << "Warning !";
        QTest::newRow("fr 104") << 1 << 104 << "Fichier en cours d'utilisation"
                                << "Attention !";
        QTest::newRow("en 110") << 0 << 110 << "Not written: its temporary file vanished or was replaced meanwhile"
                                << "Warning !";
        QTest::newRow("fr 110") << 1 << 110
                                << "Non enregistré : son fichier temporaire a disparu ou a été remplacé entre-temps"
                                << "Attention !";
        QTest::newRow("de 110") << 2 << 110
                                << "Nicht geschrieben: Die temporäre Datei ist inzwischen verschwunden oder ersetzt "
                                   "worden"
                                << "Warnung !";
        QTest::newRow("en 111") << 0 << 111 << "Not written: another entry took its place"
                                << "Warning !";
        QTest::newRow("fr 111") << 1 << 111 << "Non enregistré : une autre entrée a pris sa place"
                                << "Attention !";
        QTest::newRow("de 111") << 2 << 111
                                << "Nicht geschrieben: Ein anderer Eintrag hat den Platz der Datei eingenommen"
                                << "Warnung !";
        QTest::newRow("de 101") << 2 << 101 << "Datei nicht gefunden"
                                << "Warnung !";
    }
    void fileErrorTextsByCode()
    {
        QFETCH(int, langage);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ExerciseFixture fx(langage);
        // The preferences folder is passed so that the access-denied text for code 102 can name
        // it.
        FileErrorBox::AfficheFileError(App::state().PreferencesFileName, code, App::state().PrefsFolder);
        QCOMPARE(fx.boxes.shown.size(), 1);
        // Every text is prefixed with the file name and ": ", and {folder} is replaced by the real
        // folder.
        QCOMPARE(fx.boxes.shown[0].text,
                 "MacPrefsQuimbalestradon.txt: " + QString(text).replace("{folder}", App::state().PrefsFolder));
        QCOMPARE(fx.boxes.shown[0].title, title);
        // Every code, in every language, uses the same caution-with-OK flags.
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionOk);
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_exercisepreferences.moc"
