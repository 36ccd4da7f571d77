// The CSV import: its lines and fields, the preview and its skipped lines,
// the pupils appended after OK, and a file that cannot be read.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/CsvImport.h"
#include "classlist/ListDocument.h"
#include "classlist/NewCSV.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/ClassListFile.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "widgets/UpDownArrows.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace classlist;

namespace {

// Returns the NewCSV dialog that every import shows. The tests read its members both while it is
// open and after the import returns.
NewCSV& dlg() { return NewCSV::Instance(); }

// The preview's rows, "name|first name".
QStringList previewRows()
{
    // Reads columns 0 and 1 of every preview row, so each row must have items in both columns.
    QStringList rows;
    const QTableWidget& list = *dlg().LBCSV;
    for (int row = 0; row < list.rowCount(); ++row)
        rows << list.item(row, 0)->text() + '|' + list.item(row, 1)->text();
    return rows;
}

// Writes bytes into a file of the private Documents folder; returns its path.
// Imports a file: the preview skips `skip` lines, then OK or Cancel.
void import(ClassListFixture& fx, const QString& path, int skip, bool ok)
{
    // The path is the open dialog's answer. The action then runs when the preview opens: each Up
    // skips one more line, then OK or Cancel closes the dialog.
    fx.files.answers << path;
    fx.dialogs.actions << [skip, ok](QDialog&) {
        for (int i = 0; i < skip; ++i)
            emit dlg().UpDownArrows1->Up();
        (ok ? dlg().PBOk : dlg().PBCancel)->click();
    };
    // Runs the open dialog and then the preview, each answered from what was just queued.
    ListDocument::DoImportExcel();
}

QStringList pupils(const ClassListFixture& fx)
{
    QStringList rows;
    // Unlike ShownRows, these rows include the password column, which is "-" when no password was
    // given.
    for (int row = 0; row < fx.table.rowCount(); ++row)
        rows << PupilTable::Text(fx.table, row, PupilTable::Name) + '|'
                    + PupilTable::Text(fx.table, row, PupilTable::FirstName) + '|'
                    + PupilTable::Text(fx.table, row, PupilTable::Password);
    return rows;
}

} // namespace

class TestCsvImport : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("one line") << "a;b" << QStringList{"a;b"};
        QTest::newRow("CR") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("LF") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("mixed") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
        // A final CR ends a line and so opens an empty last one. CR LF counts as a single end.
        QTest::newRow("ends with CR") << "a\r" << QStringList{"a", ""};
        QTest::newRow("ends with CR LF") << "a\r\n" << QStringList{"a", ""};
        // LF followed by CR counts as two ends, which leaves an empty line between a and b.
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        // Two CRs split the text into three empty lines.
        QTest::newRow("empty lines") << "\r\r" << QStringList{"", "", ""};
        // U+2029 ends a line like CR or LF.
        QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b" << QStringList{"a", "b"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(NewCSV::Lines(text), lines);
    }

    void fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // An empty line has no field, while a lone separator gives two empty fields.
        QTest::newRow("empty line") << "" << QStringList{};
        QTest::newRow("one field") << "Dupont" << QStringList{"Dupont"};
        QTest::newRow("two fields") << "Dupont;Jean" << QStringList{"Dupont", "Jean"};
        // Only the first two fields are kept; the rest of the line is dropped.
        QTest::newRow("extra fields") << "Dupont;Jean;12;x" << QStringList{"Dupont", "Jean"};
        QTest::newRow("only a separator") << ";" << QStringList{"", ""};
        QTest::newRow("leading separator") << ";Jean" << QStringList{"", "Jean"};
        // Quotes, spaces and tabs are kept as they are, not trimmed.
        QTest::newRow("kept as written") << "\"Du pont\" ;\tJean " << QStringList{"\"Du pont\" ", "\tJean "};
    }
    void fields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(NewCSV::Fields(line), fields);
    }

    void preview_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("nbrLines");
        QTest::addColumn<QStringList>("rows");
        // nbrLines is the count the dialog holds when it opens. rows is what the preview shows
        // after skip Ups.
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << QStringList{};
        QTest::newRow("CR lines") << QByteArray("Nom;Prenom\rDupont;Jean\rMartin;Eve") << 0 << 3
                                  << QStringList{"Nom|Prenom", "Dupont|Jean", "Martin|Eve"};
        QTest::newRow("heading skipped") << QByteArray("Nom;Prenom\nDupont;Jean\nMartin;Eve\n") << 1 << 4
                                         << QStringList{"Dupont|Jean", "Martin|Eve"};
        // The four lines counted include the empty middle line and the empty line after the last
        // CR LF, yet the preview shows no empty line. A line with one field shows an empty first
        // name.
        QTest::newRow("CR LF, empty lines give nothing")
            << QByteArray("Dupont;Jean\r\n\r\nMartin\r\n") << 0 << 4 << QStringList{"Dupont|Jean", "Martin|"};
        QTest::newRow("every line skipped") << QByteArray("a;b\rc;d") << 2 << 2 << QStringList{};
        // Five Ups on two lines stop at 2, which is why the checks use qMin(skip, nbrLines).
        QTest::newRow("skip stops at the line count") << QByteArray("a;b\rc;d") << 5 << 2 << QStringList{};
        // The bytes are read as Mac Roman, and the expected rows give the character each one
        // becomes.
        QTest::newRow("Mac Roman bytes") << QByteArray("L\x8e"
                                                       "on;Fran\x8d"
                                                       "ois\r\xca;\xa7")
                                         << 0 << 2 << QStringList{"L\u00e9on|Fran\u00e7ois", "\u00a0|\u00df"};
        // The first line is a lone separator, so both columns are empty. The last line has four
        // fields, of which A and B show.
        QTest::newRow("separators and fields")
            << QByteArray(";\r;Eve\rA;B;C;D") << 0 << 3 << QStringList{"|", "|Eve", "A|B"};
    }
    void preview()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, skip);
        QFETCH(int, nbrLines);
        QFETCH(QStringList, rows);
        ClassListFixture fx;
        // WriteFile returns the path of the file it wrote.
        const QString path = WriteFile(fx.home.Documents() + "/pupils.csv", bytes);
        QStringList seen;
        qint32 counted = -1;
        fx.files.answers << path;
        // The action captures by reference so the count and the preview are brought out of the
        // dialog's run.
        fx.dialogs.actions << [&](QDialog&) {
            // Read before any arrow press, so this is the count for the file as it was opened.
            counted = dlg().NbrLines;
            for (int i = 0; i < skip; ++i)
                emit dlg().UpDownArrows1->Up();
            seen = previewRows();
            dlg().PBCancel->click();
        };
        ListDocument::DoImportExcel();
        // Only the preview is a modal dialog here; the file choice is answered through fx.files.
        QCOMPARE(fx.dialogs.shown, QStringList{"NewCSV"});
        QCOMPARE(counted, nbrLines);
        QCOMPARE(seen, rows);
        // After the dialog closes, its skip count and label keep their last values. The label
        // reads "<n> Lines" in English.
        QCOMPARE(dlg().LinesToSkip, qMin(skip, nbrLines));
        QCOMPARE(dlg().STSkipNLines->text(), QString::number(qMin(skip, nbrLines)) + " Lines");
    }

    void arrowsStayBetweenNoLineAndEveryLine()
    {
        ClassListFixture fx(1);
        const QString path = WriteFile(fx.home.Documents() + "/two.csv", "a;b\rc;d");
        QList<qint32> counts;
        QStringList labels;
        fx.files.answers << path;
        fx.dialogs.actions << [&](QDialog&) {
            // On a two-line file: Down at 0 stays at 0, three Ups stop at 2, and three Downs stop
            // at 0, giving 0,1,2,2,1,0,0.
            for (const bool up : {false, true, true, true, false, false, false}) {
                emit(up ? dlg().UpDownArrows1->Up() : dlg().UpDownArrows1->Down());
                counts << dlg().LinesToSkip;
            }
            // The fixture is French (langage 1), so the label reads Lignes. It is taken once at 0
            // and once after a single Up.
            labels << dlg().STSkipNLines->text();
            emit dlg().UpDownArrows1->Up();
            labels << dlg().STSkipNLines->text();
        };
        ListDocument::DoImportExcel();
        QCOMPARE(counts, (QList<qint32>{0, 1, 2, 2, 1, 0, 0}));
        QCOMPARE(labels, (QStringList{"0 Lignes", "1 Lignes"}));
    }

    void editedTextIsPreviewedUpToTheLinesCounted()
    {
        ClassListFixture fx;
        const QString path = WriteFile(fx.home.Documents() + "/edit.csv", "a;b\rc;d");
        QStringList seen;
        fx.files.answers << path;
        fx.dialogs.actions << [&](QDialog&) {
            // The edited text has three lines, but the count stays at the file's two, so the
            // refresh caused by Down previews only x and y.
            dlg().EF->setPlainText("x;1\ny;2\nz;3");
            emit dlg().UpDownArrows1->Down();
            seen = previewRows();
        };
        ListDocument::DoImportExcel();
        QCOMPARE(seen, (QStringList{"x|1", "y|2"}));
    }

    void okAppendsThePreviewedPupils()
    {
        ClassListFixture fx;
        fx.AddPupil("Zola", "Emile", "secret");
        // One Up skips the heading. Names are stored with a capital first letter and lower-case
        // rest, also after a hyphen, so "ABEL;eve;12" becomes "Abel|Eve|-". The third field is
        // dropped, empty lines add no pupil, and the rows sort together with Zola.
        const QString path = WriteFile(fx.home.Documents() + "/class.csv",
                                       "Name;FirstName\r\ndupont;jean-luc\r\nABEL;eve;12\r\n\r\n");
        import(fx, path, 1, true);
        QCOMPARE(pupils(fx), (QStringList{"Abel|Eve|-", "Dupont|Jean-Luc|-", "Zola|Emile|secret"}));
        const AListModule::State& list = AListModule::state();
        QCOMPARE(list.NbrRecords, 3);
        QCOMPARE(list.MyRecord.size(), 3);
        // An import ended with OK marks the list changed and refreshes the tools exactly once.
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 1);
        QCOMPARE(fx.files.shown.size(), 1);
        // The title and filter of the open dialog.
        QCOMPARE(fx.files.shown[0].title, QString("Select a CSV file to import"));
        QCOMPARE(fx.files.shown[0].filter, QString("CSV text files (*.csv)"));

        // The same file again adds every pupil again.
        import(fx, path, 1, true);
        // Nothing checks for duplicates: 3 + 2 = 5.
        QCOMPARE(list.NbrRecords, 5);
    }

    void importedNamesAreStoredAsFormatted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pupil");
        // Mac Roman B5 is the micro sign, B9 small pi, BD capital omega, C4 the florin.
        QTest::newRow("micro sign and pi first") << QByteArray("\xb5ller;\xb9"
                                                               "erre")
                                                 << QString("\u00b5ller|\u03c0erre|-");
        QTest::newRow("omega and florin inside") << QByteArray("A\xbd;B-\xc4") << QString("A\u03a9|B-\u0192|-");
        // Changing the case also changes the accented letters, as the expected text shows.
        QTest::newRow("accents change case")
            << QByteArray("\x8el\x8ene;\xd8ric") << QString("\u00c9l\u00e9ne|\u0178ric|-");
    }
    void importedNamesAreStoredAsFormatted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pupil);
        ClassListFixture fx;
        import(fx, WriteFile(fx.home.Documents() + "/greek.csv", bytes), 0, true);
        QCOMPARE(pupils(fx), QStringList{pupil});
        const TRecord& stored = AListModule::state().MyRecord.last();
        // The stored record holds the same formatted text that the table shows.
        QCOMPARE(stored.Name() + '|' + stored.FirstName() + "|-", pupil);
    }

    void fileLargerThanAClassIsRefused_data()
    {
        QTest::addColumn<qint32>("held");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        const qint32 most = ClassListFile::kMostPupils;
        // With kMostPupils - 2 held, this file has four lines but only two with fields. It passes
        // and reaches exactly kMostPupils, so empty lines do not count toward the limit.
        QTest::newRow("lines up to the most pupils") << most - 2 << QByteArray("a;b\r\r\nc;d\r") << false;
        // Three lines with fields would make kMostPupils + 1, so the whole file is refused.
        QTest::newRow("one line too many") << most - 2 << QByteArray("a;b\rc;d\re") << true;
        // One byte over kMostCsvBytes is refused even when no pupil is held.
        QTest::newRow("more bytes than a class") << 0 << QByteArray(ListDocument::kMostCsvBytes + 1, 'a') << true;
    }
    void fileLargerThanAClassIsRefused()
    {
        QFETCH(qint32, held);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        ClassListFixture fx;
        AListModule::State& list = AListModule::state();
        list.MyRecord = QList<TRecord>(held, TRecord::Make("Zola", "Emile", "-"));
        list.NbrRecords = held;
        import(fx, WriteFile(fx.home.Documents() + "/school.csv", bytes), 0, true);
        if (refused) {
            // A refused file never opens the preview. It shows "Read error." and leaves the
            // records and the change flag as they were.
            QVERIFY(fx.dialogs.shown.isEmpty());
            QCOMPARE(fx.boxes.shown.size(), 1);
            QCOMPARE(fx.boxes.shown[0].text, QString("school.csv: Read error."));
            QCOMPARE(list.MyRecord.size(), held);
            QVERIFY(!App::state().SomeThingHasChanged);
        } else {
            QVERIFY(fx.boxes.shown.isEmpty());
            // The two pupils appended bring the list to exactly kMostPupils.
            QCOMPARE(list.NbrRecords, ClassListFile::kMostPupils);
        }
    }

    void emptyFileMarksTheListChanged()
    {
        ClassListFixture fx;
        import(fx, WriteFile(fx.home.Documents() + "/empty.csv", ""), 0, true);
        QCOMPARE(AListModule::state().NbrRecords, 0);
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 1);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("chooseFile");
        QTest::newRow("open dialog cancelled") << false;
        QTest::newRow("preview cancelled") << true;
    }
    void cancelChangesNothing()
    {
        QFETCH(bool, chooseFile);
        ClassListFixture fx;
        fx.AddPupil("Zola", "Emile");
        const QString path = WriteFile(fx.home.Documents() + "/class.csv", "Dupont;Jean\r");
        import(fx, chooseFile ? path : QString(), 0, false);
        QCOMPARE(fx.dialogs.shown.size(), chooseFile ? 1 : 0);
        QCOMPARE(pupils(fx), QStringList{"Zola|Emile|-"});
        QCOMPARE(AListModule::state().NbrRecords, 1);
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 0);
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void escapeAndCloseBoxCancel_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("close box") << false;
    }
    void escapeAndCloseBoxCancel()
    {
        QFETCH(bool, escape);
        ClassListFixture fx;
        // IsOk is set to true first so the test can show that both Escape and the close box clear
        // it.
        dlg().IsOk = true;
        dlg().show();
        if (escape)
            QTest::keyClick(&dlg(), Qt::Key_Escape);
        else
            dlg().close();
        QVERIFY(!dlg().isVisible());
        QVERIFY(!dlg().IsOk);
    }

    void unreadableFileIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file") << "gone.csv" << false << "gone.csv: File not found";
        QTest::newRow("a folder")
            << "folder.csv" << true
            << "folder.csv: A folder, not a file, has this name: it can neither be read as a file nor replaced by "
               "one. Move the folder elsewhere, or open the file where it is now, or save it under another name.";
    }
    void unreadableFileIsReportedAndChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(QString, text);
        ClassListFixture fx;
        fx.AddPupil("Zola", "Emile");
        QDir().mkpath(fx.home.Documents());
        const QString path = fx.home.Documents() + '/' + name;
        // A folder at the path gets the folder message rather than a read.
        if (folder)
            QVERIFY(QDir().mkpath(path));
        import(fx, path, 0, true);
        // Neither case reaches the preview. Each shows one message with the caution flags and the
        // title "Warning !", and leaves the list as it was.
        QVERIFY(fx.dialogs.shown.isEmpty());
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, text);
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionOk);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        QCOMPARE(pupils(fx), QStringList{"Zola|Emile|-"});
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 0);
    }

    void layout()
    {
        ClassListFixture fx;
        // The dialog's size and its widgets' rectangles are compared to the pixel.
        QCOMPARE(dlg().size(), QSize(444, 547));
        QCOMPARE(dlg().LBCSV->geometry(), QRect(20, 20, 404, 239));
        QCOMPARE(dlg().UpDownArrows1->geometry(), QRect(216, 497, 13, 23));
        QCOMPARE(dlg().STSkip->geometry(), QRect(104, 497, 100, 20));
        QCOMPARE(dlg().STSkipNLines->geometry(), QRect(234, 497, 77, 20));
        QCOMPARE(dlg().PBOk->geometry(), QRect(20, 507, 100, 20));
        QCOMPARE(dlg().PBCancel->geometry(), QRect(324, 507, 100, 20));
        QCOMPARE(dlg().EF->geometry(), QRect(20, 271, 404, 214));
        // PBOk is the default button and no button is auto-default, so Return presses OK whichever
        // button has focus.
        QVERIFY(dlg().PBOk->isDefault());
        for (QPushButton* b : dlg().findChildren<QPushButton*>())
            QVERIFY(!b->autoDefault());
        // The arrows never take keyboard focus.
        QCOMPARE(dlg().UpDownArrows1->focusPolicy(), Qt::NoFocus);
        // The preview has two columns, no visible heading, and only one row selectable at a time.
        QCOMPARE(dlg().LBCSV->columnCount(), 2);
        QVERIFY(dlg().LBCSV->horizontalHeader()->isHidden());
        QCOMPARE(dlg().LBCSV->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void snapshots()
    {
        // Each language gets its own fixture, so its texts are applied from the start.
        for (int langage = 0; langage < Langages::Count; ++langage) {
            ClassListFixture fx(langage);
            const QString path = WriteFile(fx.home.Documents() + "/snap.csv",
                                           "Nom;Pr\x8enom\rDupont;Jean\rMartin;\x83ve\rL\x8e"
                                           "on;Blum");
            fx.files.answers << path;
            fx.dialogs.actions << [langage](QDialog& d) {
                // One Up skips the heading line before the snapshot, which is named with the
                // language's code.
                emit dlg().UpDownArrows1->Up();
                Snapshot(&d, QStringLiteral("NewCSV-") + QStringList{"en", "fr", "de"}[langage]);
            };
            ListDocument::DoImportExcel();
            // The title is read after the dialog has closed, and must be the text of that pass's
            // language.
            QCOMPARE(dlg().windowTitle(), (QStringList{"Import a CSV file", "Importation d'un fichier CSV",
                                                       "Importieren einer CSV-Datei"}[langage]));
        }
    }
};

QTEST_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
