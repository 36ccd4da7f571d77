// Adding pupils, rebuilding the pupil table and counting ticked rows.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/NewItemDlg.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace classlist;

namespace {

// Reads the name from the stored records rather than from the table, so a test can check that both
// hold the same text.
QString nameOf(int index) { return AListModule::state().MyRecord[index].Name(); }

// A scripted run of the pupil dialog that types both texts and presses OK.
ModalDialogs::Script::Action typeAndConfirm(const QString& name, const QString& firstName)
{
    // The texts are captured by value because the action runs later, when the modal dialog is
    // shown and typeAndConfirm has already returned. keyClicks appends to what a field holds, so
    // the typed text is only exact if the dialog was emptied before it appeared.
    return [name, firstName](QDialog&) {
        NewItemDlg& dlg = NewItemDlg::Instance();
        QTest::keyClicks(dlg.EFName, name);
        QTest::keyClicks(dlg.EFFirstName, firstName);
        dlg.PBOk->click();
    };
}

} // namespace

class TestPupilRows : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row. Destroying the single dialog means no test
    // meets text or an IsOk answer left by an earlier one.
    void cleanup() { NewItemDlg::DestroyInstance(); }

    void addARecordFormatsAndAppendsUnsorted_data()
    {
        QTest::addColumn<bool>("formatted");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("firstNames");
        // With formatting on, each hyphen-separated part is capitalised and the rest lowered:
        // "DUPUIS-martin" becomes "Dupuis-Martin" and "anne-elise" becomes "Anne-Elise". With it
        // off the texts stay as typed, and empty stays empty either way.
        QTest::newRow("formatting on") << true << QStringList{"Zola", "Dupuis-Martin", "", "Zola"}
                                       << QStringList{"Emile", "Anne-Elise", "", "Emile"};
        QTest::newRow("formatting off") << false << QStringList{"zola", "DUPUIS-martin", "", "zola"}
                                        << QStringList{"emile", "anne-elise", "", "emile"};
    }
    void addARecordFormatsAndAppendsUnsorted()
    {
        ClassListFixture fx;
        QFETCH(bool, formatted);
        QFETCH(QStringList, names);
        QFETCH(QStringList, firstNames);
        AListModule::State& s = AListModule::state();
        // Set before adding, because AddARecord applies or skips formatting at the moment each
        // record is added.
        s.FormattedNames = formatted;
        // Empty names and a pupil already in the list are added all the same.
        AListModule::AddARecord("zola", "emile");
        AListModule::AddARecord("DUPUIS-martin", "anne-elise");
        AListModule::AddARecord("", "");
        AListModule::AddARecord("zola", "emile");

        QCOMPARE(s.NbrRecords, 4);
        QCOMPARE(s.MyRecord.size(), 4);
        QCOMPARE(fx.ShownNames(), names);
        // Row i maps to record i because AddARecord appends in call order without sorting: "Zola"
        // stays above "Dupuis-Martin".
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(PupilTable::RecordIndex(fx.table, row), row);
            QCOMPARE(nameOf(row), names[row]);
            QCOMPARE(s.MyRecord[row].FirstName(), firstNames[row]);
            QCOMPARE(PupilTable::Text(fx.table, row, PupilTable::FirstName), firstNames[row]);
            // A new record gets "-" as its password, and its tick column holds a single space,
            // meaning unticked.
            QCOMPARE(s.MyRecord[row].Password(), QString("-"));
            QCOMPARE(PupilTable::Text(fx.table, row, PupilTable::Password), QString("-"));
            QCOMPARE(PupilTable::Text(fx.table, row, PupilTable::Tick), QString(" "));
            QVERIFY(!PupilTable::IsTicked(fx.table, row));
        }
        // Neither marked changed nor refreshed: that is the caller's part.
        QVERIFY(!App::state().SomeThingHasChanged);
        // AddARecord leaves the changed flag and the refresh to its caller, so the fixture's
        // update counter stays at zero.
        QCOMPARE(fx.updates, 0);
    }

    void addAnItemPlacesThePupilInNameOrder()
    {
        ClassListFixture fx;
        fx.AddPupil("Bernard", "Luc");
        fx.AddPupil("Dupont", "Marie");
        // Stale text in the name field. The expected "Charpentier" shows that AddAnItem empties
        // the fields before showing the dialog; otherwise keyClicks would append to "left from
        // before".
        NewItemDlg::Instance().EFName->setText("left from before");
        // Lowercase input comes out formatted under the fixture's settings: "charpentier" becomes
        // "Charpentier" and "jean-paul" becomes "Jean-Paul".
        fx.dialogs.actions << typeAndConfirm("charpentier", "jean-paul");
        AListModule::AddAnItem();

        QCOMPARE(fx.dialogs.shown, QStringList{"NewItemDlg"});
        QCOMPARE(fx.ShownNames(), (QStringList{"Bernard", "Charpentier", "Dupont"}));
        // The record is appended at index 2, after Bernard (0) and Dupont (1), yet it is shown at
        // row 1. The table is kept in name order, and RecordIndex maps each row back to its
        // record.
        QCOMPARE(PupilTable::RecordIndex(fx.table, 1), 2);
        QCOMPARE(nameOf(2), QString("Charpentier"));
        QCOMPARE(PupilTable::Text(fx.table, 1, PupilTable::FirstName), QString("Jean-Paul"));
        QCOMPARE(AListModule::state().NbrRecords, 3);
        // Unlike AddARecord, AddAnItem marks the list changed and refreshes exactly once.
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 1);
    }

    void addAnItemCancelledChangesNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel button") << false;
        QTest::newRow("close box") << true;
    }
    void addAnItemCancelledChangesNothing()
    {
        ClassListFixture fx;
        QFETCH(bool, closeBox);
        fx.AddPupil("Bernard", "Luc");
        // Even with IsOk already true, a cancelled dialog must add nothing, so AddAnItem cannot
        // rely on an answer left from before.
        NewItemDlg::Instance().IsOk = true; // a stale answer from an earlier use
        fx.dialogs.actions << [closeBox](QDialog& dialog) {
            NewItemDlg& dlg = NewItemDlg::Instance();
            // The dialog starts empty, whatever an earlier use left in it.
            QVERIFY(dlg.EFName->text().isEmpty());
            QVERIFY(dlg.EFFirstName->text().isEmpty());
            dlg.EFName->setText("Martin");
            dlg.EFFirstName->setText("Paul");
            // The close box dismisses the dialog without the Cancel button, and both paths must
            // drop the typed "Martin"/"Paul".
            if (closeBox)
                dialog.close();
            else
                dlg.PBCancel->click();
        };
        AListModule::AddAnItem();
        QCOMPARE(fx.ShownNames(), QStringList{"Bernard"});
        QCOMPARE(AListModule::state().NbrRecords, 1);
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 0);
    }

    void putRecordsToListRebuildsSortedAndUnticked()
    {
        ClassListFixture fx;
        fx.AddPupil("Zola", "Emile");
        fx.AddPupil("Bernard", "Luc", "k9");
        fx.AddPupil("martin", "paul");
        // The rows are ticked before the rebuild, so the test can show that every tick is dropped.
        PupilTable::SetTicked(fx.table, 0, true);
        PupilTable::SetTicked(fx.table, 2, true);
        // Zeroed so the test shows PutRecordsToList counts MyRecord itself (the count ends at 3)
        // instead of keeping the old value.
        AListModule::state().NbrRecords = 0;

        AListModule::PutRecordsToList();
        // Names as stored: nothing is formatted again.
        QCOMPARE(fx.ShownNames(), (QStringList{"Bernard", "martin", "Zola"}));
        // The records are stored as Zola 0, Bernard 1, martin 2, and the sorted rows Bernard,
        // martin, Zola map back to 1, 2, 0. A case-sensitive compare would put "Zola" before
        // "martin", so this order shows the sort ignores case.
        const QList<qint32> indexes{1, 2, 0};
        for (int row = 0; row < 3; ++row) {
            QVERIFY(!PupilTable::IsTicked(fx.table, row));
            QCOMPARE(PupilTable::RecordIndex(fx.table, row), indexes[row]);
        }
        // Row 0 is Bernard, and his password "k9" carries over from the record into the rebuilt
        // row.
        QCOMPARE(PupilTable::Text(fx.table, 0, PupilTable::Password), QString("k9"));
        QCOMPARE(AListModule::state().NbrRecords, 3);
        QCOMPARE(AListModule::FindSeletedItems(), 0);
        QCOMPARE(fx.updates, 1);
    }

    void putRecordsToListOfNoRecordEmptiesTheTable()
    {
        ClassListFixture fx;
        fx.AddPupil("Zola", "Emile");
        // The table still shows one row while the records are gone. The rebuild must empty the
        // table and set the count to 0, and it still refreshes once.
        AListModule::state().MyRecord.clear();
        AListModule::PutRecordsToList();
        QCOMPARE(fx.table.rowCount(), 0);
        QCOMPARE(AListModule::state().NbrRecords, 0);
        QCOMPARE(fx.updates, 1);
    }

    void findSeletedItemsCountsTickedRows_data()
    {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<QList<int>>("ticked");
        // The expected counts are 0, 0, 1 and 3.
        QTest::newRow("empty table") << 0 << QList<int>{};
        QTest::newRow("none ticked") << 3 << QList<int>{};
        QTest::newRow("one") << 3 << QList<int>{1};
        QTest::newRow("all") << 3 << QList<int>{0, 1, 2};
    }
    void findSeletedItemsCountsTickedRows()
    {
        ClassListFixture fx;
        QFETCH(int, pupils);
        QFETCH(QList<int>, ticked);
        // Distinct names, so each pupil gets its own row.
        for (int i = 0; i < pupils; ++i)
            fx.AddPupil(QString("Pupil %1").arg(i), "X");
        for (int row : ticked)
            PupilTable::SetTicked(fx.table, row, true);
        QCOMPARE(AListModule::FindSeletedItems(), qint32(ticked.size()));
    }
};

QTEST_MAIN(TestPupilRows)
#include "tst_pupilrows.moc"
