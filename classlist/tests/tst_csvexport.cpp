// The CSV export: the bytes written, the suggested file, the round trip
// through the import, and a file that cannot be written.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/CsvExport.h"
#include "classlist/CsvImport.h"
#include "classlist/ListDocument.h"
#include "classlist/NewCSV.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"
#include "testsupport/FullDisk.h"
#include "widgets/UpDownArrows.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace classlist;

namespace {

// Creates the private Documents folder first, because the export reports a missing folder rather
// than making one. Returns the file's path inside that folder.
QString exportPath(const ClassListFixture& fx, const QString& name = QStringLiteral("pupils.csv"))
{
    QDir().mkpath(fx.home.Documents());
    return fx.home.Documents() + '/' + name;
}

} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void bytesWritten_data()
    {
        // langage selects the texts: 0 English, 1 French, 2 German, as the headings in the rows
        // show.
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("pupils");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no pupil") << 0 << QStringList{} << QByteArray("Name;FirstName\n");
        QTest::newRow("one pupil, French heading in Mac Roman")
            << 1 << QStringList{"Dupont|Jean|secret"} << QByteArray("Nom;Pr\x8enom\nDupont;Jean\n");
        // The password is never written, and rows follow the sorted table: Abel comes before
        // Martin even though Abel was added after.
        QTest::newRow("German heading, table order, no password")
            << 2 << QStringList{"Martin|Eve|pw1", "Abel|L\u00e9on|-"}
            << QByteArray("Name;Vorname\nAbel;L\x8eon\nMartin;Eve\n");
        // Neither semicolons nor quotes are escaped. The empty name sorts first, so ";Eve"
        // precedes the line made from A;B.
        QTest::newRow("separators and quotes written as they are")
            << 0 << QStringList{"A;B|\"C\"|-", "|Eve|-"} << QByteArray("Name;FirstName\n;Eve\nA;B;\"C\"\n");
    }
    void bytesWritten()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, pupils);
        QFETCH(QByteArray, bytes);
        ClassListFixture fx(langage);
        for (const QString& pupil : pupils) {
            // Each entry is "name|first name|password", split into AddPupil's three arguments.
            const QStringList f = pupil.split('|');
            fx.AddPupil(f[0], f[1], f[2]);
        }
        // Sorting first makes the table's display order the order the file must follow.
        PupilTable::SortOnNames(fx.table);
        const QString path = exportPath(fx);
        QVERIFY(ListDocument::SaveCVSData(path));
        QCOMPARE(ReadFile(path), bytes);
        QVERIFY(fx.boxes.shown.isEmpty());
        // Exporting neither marks the list changed nor refreshes the tools.
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 0);
    }

    void headingFollowsTheLanguageOfTheExport()
    {
        ClassListFixture fx(0);
        fx.AddPupil("Dupont", "Jean");
        // The fixture starts in English and switches to French only after the pupil is added. The
        // French heading in the file shows that the export reads the language at the moment it
        // writes.
        ApplyLangage(1);
        const QString path = exportPath(fx);
        QVERIFY(ListDocument::SaveCVSData(path));
        QCOMPARE(ReadFile(path), QByteArray("Nom;Pr\x8enom\nDupont;Jean\n"));
    }

    void saveDialogAndSuggestedFile_data()
    {
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QString>("suggested");
        // When the list was never saved, the suggestion is the list's title STListName plus .csv,
        // placed in Documents.
        QTest::newRow("list never saved") << ""
                                          << "Documents/CM1 b.csv";
        // When the list was read from a file, the suggestion uses that file's folder and base
        // name, with .csv in place of .orv.
        QTest::newRow("list read from a file") << "Lists/cm1.orv"
                                               << "Lists/cm1.csv";
    }
    void saveDialogAndSuggestedFile()
    {
        QFETCH(QString, listFile);
        QFETCH(QString, suggested);
        ClassListFixture fx;
        fx.AddPupil("Dupont", "Jean");
        ListDocument::State& doc = ListDocument::state();
        doc.STListName = "CM1 b";
        doc.CurrentFileName = "cm1";
        // root is the parent of Documents, so both suggested paths are compared as paths under it.
        const QString root = QFileInfo(fx.home.Documents()).absolutePath();
        if (!listFile.isEmpty())
            doc.CurrentFileAbsolutePath = root + '/' + listFile;
        const QString path = exportPath(fx);
        // The queued answer is the path the save dialog hands back, and the export then writes to
        // it.
        fx.files.answers << path;
        ListDocument::DoExportExcel();
        QCOMPARE(fx.files.shown.size(), 1);
        QCOMPARE(fx.files.shown[0].title, QString("Saving"));
        QCOMPARE(fx.files.shown[0].filter, QString("CSV text files (*.csv)"));
        QCOMPARE(fx.files.shown[0].startPath, root + '/' + suggested);
        QCOMPARE(ReadFile(path), QByteArray("Name;FirstName\nDupont;Jean\n"));
    }

    void cancelWritesNothing()
    {
        ClassListFixture fx;
        fx.AddPupil("Dupont", "Jean");
        // No answer is queued for the save dialog. The test expects the dialog shown once, no file
        // in Documents and no message.
        ListDocument::DoExportExcel();
        QCOMPARE(fx.files.shown.size(), 1);
        QVERIFY(QDir(fx.home.Documents()).entryList(QDir::Files).isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void existingFileIsReplaced()
    {
        ClassListFixture fx;
        fx.AddPupil("Dupont", "Jean");
        const QString path = exportPath(fx);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new content, so any leftover tail would show up in
        // the comparison.
        old.write("an older and much longer export\n");
        old.close();
        QVERIFY(ListDocument::SaveCVSData(path));
        QCOMPARE(ReadFile(path), QByteArray("Name;FirstName\nDupont;Jean\n"));
    }

    void roundTripThroughTheImport_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    void roundTripThroughTheImport()
    {
        QFETCH(int, langage);
        ClassListFixture fx(langage);
        fx.AddPupil("Dupont", "Jean-Luc", "pw");
        fx.AddPupil("L\u00e9vy", "\u00c9lise");
        fx.AddPupil("O'Neil", "Zo\u00e9");
        // The table is sorted before exporting so that before holds the order in which the
        // imported rows will show.
        PupilTable::SortOnNames(fx.table);
        const QStringList before = fx.ShownRows();
        const QString path = exportPath(fx);
        QVERIFY(ListDocument::SaveCVSData(path));

        fx.files.answers << path;
        // One Up skips the exported heading line, then OK appends the pupils.
        fx.dialogs.actions << [](QDialog&) {
            emit NewCSV::Instance().UpDownArrows1->Up();
            NewCSV::Instance().PBOk->click();
        };
        ListDocument::DoImportExcel();
        QStringList twice;
        // The import appends to the three pupils already held. Each imported row sorts next to its
        // twin, which gives each row twice and six records.
        for (const QString& row : before)
            twice << row << row;
        QCOMPARE(fx.ShownRows(), twice);
        QCOMPARE(AListModule::state().NbrRecords, 6);
    }

    void unwritableFileIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Each message is the file's name, a colon and the reason.
        QTest::newRow("missing folder") << "nowhere/pupils.csv"
                                        << "pupils.csv: Destination does not exist";
        QTest::newRow("a folder of that name")
            << "taken.csv"
            << "taken.csv: A folder, not a file, has this name: it can neither be read as a file nor replaced by "
               "one. Move the folder elsewhere, or open the file where it is now, or save it under another name.";
        QTest::newRow("full disk") << "full.csv"
                                   << "full.csv: Unknown error I/O  (-10027).";
    }
    void unwritableFileIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        ClassListFixture fx;
        fx.AddPupil("Dupont", "Jean");
        const QString path = exportPath(fx, name);
        // For taken.csv, a folder occupies the file's path.
        if (name == "taken.csv")
            QVERIFY(QDir().mkpath(path));
        fx.files.answers << path;
        // The 4-byte limit is in force only while the export runs; reset lifts it before the
        // checks.
        std::optional<FileSizeLimit> limit;
        if (name == "full.csv")
            limit.emplace(4);
        ListDocument::DoExportExcel();
        limit.reset();
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, text);
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionOk);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        // After a failed export, the table, the record count and the change flag stay as they
        // were.
        QCOMPARE(fx.ShownRows(), QStringList{"Dupont|Jean"});
        QCOMPARE(AListModule::state().NbrRecords, 1);
        QVERIFY(!App::state().SomeThingHasChanged);
        // No file is left in Documents: the full disk leaves no partial file behind, and taken.csv
        // is a folder.
        QCOMPARE(QDir(fx.home.Documents()).entryList(QDir::Files), QStringList{});
    }
};

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
