// What a class list file can hold: letters without a Mac Roman byte are
// refused with a message naming them, where they are typed (the pupil dialog,
// the find-and-replace texts) and where they are imported (a CSV file holding
// one is not imported); a CSV file written as UTF-8 is read as UTF-8.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/CsvImport.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/NewCSV.h"
#include "classlist/NewItemDlg.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Storable.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/TextEncoding.h"

#include <QTest>

using namespace classlist;

namespace {

void importBytes(ClassListFixture& fx, const QByteArray& bytes)
{
    fx.files.answers << WriteFile(fx.home.Documents() + "/class.csv", bytes);
    fx.dialogs.actions << [](QDialog&) { NewCSV::Instance().PBOk->click(); };
    ListDocument::DoImportExcel();
}

} // namespace

class TestStorable : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a text with the letters Mac Roman lacks, each listed once in order of first
    // appearance. For example, in "Łódź Łukasz ő" the ó is storable and the second Ł repeats,
    // which leaves "Łźő".
    void lettersAListCannotStore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("missing");
        QTest::newRow("French and German letters") << "Élodie Grüße œ €"
                                                   << "";
        QTest::newRow("Polish l with stroke") << "łucja"
                                              << "ł";
        QTest::newRow("each once, in order") << "Łódź Łukasz ő"
                                             << "Łźő";
        // The emoji is reported whole, both of its UTF-16 units, not half of it.
        QTest::newRow("emoji") << "Léa 😀"
                               << "😀";
        QTest::newRow("zero-width no-break space") << QStringLiteral("Zo\uFEFFé") << QStringLiteral("\uFEFF");
        // The invisible character is refused even in first place, where it is not dropped as a
        // byte-order mark, and is listed once though it occurs twice.
        QTest::newRow("zero-width no-break space first")
            << QStringLiteral("\uFEFFLéa\uFEFF") << QStringLiteral("\uFEFF");
    }
    void lettersAListCannotStore()
    {
        QFETCH(QString, text);
        QFETCH(QString, missing);
        // The encoding's own check and the class list's check over a list of texts must agree on
        // every row.
        QCOMPARE(TextEncoding::macRoman().missing(text), missing);
        QCOMPARE(AListModule::UnstorableLetters({text}), missing);
    }

    void pupilDialogRefusesThemAndStaysOpen()
    {
        ClassListFixture fx;
        bool stayedOpen = false;
        fx.dialogs.actions << [&](QDialog& d) {
            NewItemDlg& dlg = static_cast<NewItemDlg&>(d);
            d.show();
            dlg.EFName->setText("Nowak");
            dlg.EFFirstName->setText("łucja");
            dlg.PBOk->click();
            // Checked between the two clicks: a refused first name leaves the dialog shown, IsOk
            // false and the typed text in place. The storable name then goes through without a
            // second message.
            stayedOpen = d.isVisible() && !dlg.IsOk && dlg.EFFirstName->text() == "łucja";
            dlg.EFFirstName->setText("Lucja");
            dlg.PBOk->click();
        };
        AListModule::AddAnItem();
        QVERIFY(stayedOpen);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("A class list cannot store these letters: «ł»"));
        QCOMPARE(fx.ShownRows(), QStringList({"Nowak|Lucja"}));
    }

    void searchTextsAreRefusedToo()
    {
        ClassListFixture fx;
        fx.AddPupil("Nowak", "Lucja");
        // Replace All with a storable search text and an unstorable replacement: the replacement
        // is refused, the table keeps its row and the list is not marked changed.
        fx.dialogs.actions << [](QDialog& d) {
            FindReplaceDlg& dlg = static_cast<FindReplaceDlg&>(d);
            dlg.EFStringToFind->setText("Lucja");
            dlg.EFReplaceByString->setText("Łucja");
            dlg.PBReplaceAll->click();
        };
        ListDocument::DoFindReplace(fx.table);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QVERIFY(fx.boxes.shown[0].text.endsWith("«Ł»"));
        QCOMPARE(fx.ShownRows(), QStringList({"Nowak|Lucja"}));
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    void csvFileEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pupils");
        // The first line is imported as a pupil too, and the expected rows follow the table's
        // shown order, Bérard before Nom, not the file's.
        QTest::newRow("UTF-8 from a spreadsheet") << QByteArray("Nom;Pr\xC3\xA9nom\nB\xC3\xA9rard;L\xC3\xA9"
                                                                "a\n")
                                                  << QStringList{"Bérard|Léa", "Nom|Prénom"};
        // The byte-order mark is dropped rather than kept at the front of the first pupil's name.
        QTest::newRow("UTF-8 with its byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                      "Durand;Zo\xC3\xAB\n")
                                                        << QStringList{"Durand|Zoë"};
        // Bytes that are not UTF-8 are read as Mac Roman, giving the same names as the first row.
        QTest::newRow("Mac Roman") << QByteArray("B\x8Erard;L\x8E"
                                                 "a\n")
                                   << QStringList{"Bérard|Léa"};
        QTest::newRow("plain ASCII") << QByteArray("Petit;Hugo\n") << QStringList{"Petit|Hugo"};
    }
    void csvFileEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pupils);
        ClassListFixture fx;
        importBytes(fx, bytes);
        QCOMPARE(fx.ShownRows(), pupils);
    }

    void csvFileWithNamesItCannotStoreIsNotImported()
    {
        ClassListFixture fx;
        // One unstorable name blocks the whole file: even the storable Petit line is not imported.
        importBytes(fx, "Nowak;\xC5\x81ucja\nPetit;Hugo\n\xF0\x9F\x98\x80;Zo\xC3\xAB\n");
        QVERIFY(fx.ShownRows().isEmpty());
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.boxes.shown.size(), 1);
        // The message lists each refused line as name and first name, one per line, in file order,
        // with Zoë shown in full beside the emoji.
        QCOMPARE(
            fx.boxes.shown[0].text,
            QString(
                "The file is not imported: a class list cannot store a letter of these names.\nNowak Łucja\n😀 Zoë"));
    }
};

QTEST_MAIN(TestStorable)
#include "tst_storable.moc"
