// Search and replace over the pupil table, from the search cursor.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Search.h"
#include "classlist/tests/ClassListFixture.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>

using namespace classlist;

using AListModule::SearchColumns;

namespace {

// Gives the shared search position as "row,column", the form the data rows below use for the
// cursor.
QString cursor()
{
    return QStringLiteral("%1,%2")
        .arg(AListModule::state().CurrentSearchRow)
        .arg(AListModule::state().CurrentSearchColumn);
}

// SearchNext starts from this position and moves it past each hit, so tests set it directly before
// searching.
void setCursor(int row, int column)
{
    AListModule::state().CurrentSearchRow = row;
    AListModule::state().CurrentSearchColumn = column;
}

// Reads the selected whole rows from the selection model; the compares expect at most one.
QList<int> selectedRows(const QTableWidget& table)
{
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

// Reads the texts as the table cells show them, row by row, so they can be set against what the
// records hold.
QStringList column(const QTableWidget& table, PupilTable::Column c)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << PupilTable::Text(table, row, c);
    return texts;
}

// The record texts in table order, so that they read like the table.
QStringList recordTexts(const QTableWidget& table, PupilTable::Column c)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        // RecordIndex maps a table row to its record, because a row's place in the table need not
        // match its record's place in MyRecord.
        const TRecord& r = AListModule::state().MyRecord[PupilTable::RecordIndex(table, row)];
        // Any column other than Name reads the first name.
        texts << (c == PupilTable::Name ? r.Name() : r.FirstName());
    }
    return texts;
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    // Each step: "hit row,column then cursor row,column", or "beep" then the cursor.
    void findNextWalksTheHitsOneByOne_data()
    {
        QTest::addColumn<SearchColumns>("columns");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QStringList>("steps");
        // Pupils are Martin Marc, Lamarque Marie and Dupont Anne. A hit at 0,1 leaves the cursor
        // at 0,2, and a hit in column 2 moves it to column 0 of the next row, so 0,2 gives 1,0.
        // From 2,0 nothing more is found: the call beeps, the cursor goes back to 0,1, and the
        // next call starts over.
        QTest::newRow("both columns") << SearchColumns::Both << "mar"
                                      << QStringList{"0,1 0,2", "0,2 1,0", "1,1 1,2", "1,2 2,0", "beep 0,1", "0,1 0,2"};
        QTest::newRow("letter case ignored")
            << SearchColumns::Both << "MAR" << QStringList{"0,1 0,2", "0,2 1,0", "1,1 1,2", "1,2 2,0", "beep 0,1"};
        QTest::newRow("names only skip the first names")
            << SearchColumns::Names << "mar" << QStringList{"0,1 0,2", "1,1 1,2", "beep 0,1", "0,1 0,2"};
        QTest::newRow("first names only")
            << SearchColumns::FirstNames << "mar" << QStringList{"0,2 1,0", "1,2 2,0", "beep 0,1"};
        // Anne at 2,2 is in the last cell. The cursor goes straight back to 0,1 with no beep, so
        // the next call finds the same hit again.
        QTest::newRow("hit in the last first name goes back to the start")
            << SearchColumns::Both << "anne" << QStringList{"2,2 0,1", "2,2 0,1"};
        QTest::newRow("hit in the last name")
            << SearchColumns::Both << "dup" << QStringList{"2,1 2,2", "beep 0,1", "2,1 2,2"};
        // k9 is only in Lamarque's password column, which Both does not cover, so nothing is
        // found.
        QTest::newRow("password column never searched") << SearchColumns::Both << "k9" << QStringList{"beep 0,1"};
        // An empty text matches no cell, and each call beeps.
        QTest::newRow("empty text finds nothing") << SearchColumns::Both << "" << QStringList{"beep 0,1", "beep 0,1"};
    }
    void findNextWalksTheHitsOneByOne()
    {
        ClassListFixture fx;
        QFETCH(SearchColumns, columns);
        QFETCH(QString, find);
        QFETCH(QStringList, steps);
        fx.AddPupil("Martin", "Marc");
        fx.AddPupil("Lamarque", "Marie", "k9");
        fx.AddPupil("Dupont", "Anne");
        // The tick and the current cell are set so the checks after the loop can see that they
        // survive.
        PupilTable::SetTicked(fx.table, 2, true);
        fx.table.setCurrentCell(2, 3);
        // The selection starts empty; the empty-text row, which only beeps, expects it to stay so.
        fx.table.clearSelection();
        // From the start of the list, where the find dialog's opening puts the cursor.
        setCursor(0, PupilTable::Name);

        QList<int> selection;
        int beeps = 0, updates = 0;
        for (const QString& step : steps) {
            const QStringList parts = step.split(' ');
            // One call is one press of Find Next; the fields not named keep their defaults, so
            // nothing is replaced.
            AListModule::SearchNext(fx.table, {.find = find, .columns = columns});
            if (parts[0] == "beep") {
                ++beeps;
            } else {
                // Only the hit's row is kept, since whole rows are selected. On a beep the
                // expected selection is left as it was, because a failed search keeps the last
                // hit's row selected.
                selection = {parts[0].section(',', 0, 0).toInt()};
                ++updates;
            }
            // Both counters add up over the steps: a beep adds to beeps, and each hit shown adds
            // one update.
            QCOMPARE(fx.boxes.beeps, beeps);
            QCOMPARE(fx.updates, updates);
            QCOMPARE(selectedRows(fx.table), selection);
            QCOMPARE(cursor(), parts[1]);
        }
        // Showing a hit leaves the ticks and the current cell alone; nothing changed.
        QVERIFY(PupilTable::IsTicked(fx.table, 2));
        QCOMPARE(fx.table.currentRow(), 2);
        QCOMPARE(fx.ShownNames(), (QStringList{"Martin", "Lamarque", "Dupont"}));
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    void replaceFormatsTheNewTextIntoCellAndRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("formatted");
        QTest::addColumn<QString>("result");
        QTest::newRow("formatted") << "Lamarque"
                                   << "mar"
                                   << "MOR" << true << "Lamorque";
        QTest::newRow("as typed") << "Lamarque"
                                  << "mar"
                                  << "MOR" << false << "LaMORque";
        QTest::newRow("every occurrence") << "Anabelle"
                                          << "a"
                                          << "o" << true << "Onobelle";
        QTest::newRow("inserted text not searched again") << "Anna"
                                                          << "n"
                                                          << "nn" << true << "Annnna";
        QTest::newRow("empty replacement removes") << "Lamarque"
                                                   << "mar"
                                                   << "" << true << "Laque";
        QTest::newRow("cell may become empty") << "Mar"
                                               << "MAR"
                                               << "" << true << "";
        QTest::newRow("alphabetical place changes") << "Lamarque"
                                                    << "lamarque"
                                                    << "zola" << true << "Zola";
    }
    void replaceFormatsTheNewTextIntoCellAndRecord()
    {
        ClassListFixture fx;
        QFETCH(QString, name);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, formatted);
        QFETCH(QString, result);
        // When this is on, the result is recased with a capital first letter, so mar to MOR in
        // Lamarque gives Lamorque. When it is off, the text goes in as typed: LaMORque.
        AListModule::state().FormattedNames = formatted;
        fx.AddPupil("Tudor", "Anna");
        // The password Mar matches the find text of several rows, so the check below shows that
        // the password column is left out of a Names replace.
        fx.AddPupil(name, "Paul", "Mar");
        fx.AddPupil("Cox", "Marie");
        // The table is refilled from the records before the shown names are read, so row is the
        // name's place in that order.
        AListModule::PutRecordsToList();
        // Reset so that the final count covers only the replace's own update.
        fx.updates = 0;
        const QStringList names = fx.ShownNames();
        // The expected list keeps the replaced name at this row, so even Lamarque becoming Zola
        // does not move its row.
        const int row = names.indexOf(name);

        // Without all, only the first cell hit is replaced, though every occurrence inside that
        // cell is. The cursor then moves on as after a find, to column 2 of that row.
        AListModule::SearchNext(
            fx.table, {.find = find, .replace = replacement, .doReplace = true, .columns = SearchColumns::Names});
        QStringList expected = names;
        expected[row] = result;
        QCOMPARE(fx.ShownNames(), expected);
        QCOMPARE(recordTexts(fx.table, PupilTable::Name), expected);
        QCOMPARE(PupilTable::Text(fx.table, row, PupilTable::Password), QString("Mar"));
        QCOMPARE(selectedRows(fx.table), QList<int>{row});
        QCOMPARE(cursor(), QString("%1,2").arg(row));
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 1);
    }

    void findNextWithReplacementTextReplacesNothing()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Marc");
        // Without doReplace the replacement text is ignored and the call only finds.
        AListModule::SearchNext(fx.table, {.find = "mar", .replace = "x"});
        QCOMPARE(fx.ShownNames(), QStringList{"Martin"});
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    void replaceAllGoesToTheEnd_data()
    {
        QTest::addColumn<SearchColumns>("columns");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("firstNames");
        QTest::addColumn<int>("beeps");
        // marmar holds mar, yet each occurrence is replaced once and the search goes on after the
        // inserted text, so Martin becomes Marmartin and the replacement is not searched again.
        QTest::newRow("replacement holds the text found")
            << SearchColumns::Both << 0 << "mar"
            << "marmar" << QStringList{"Marmartin", "Lamarmarque", "Dupont"}
            << QStringList{"Marmarc", "Marmarie", "Anne"} << 1;
        // MARTIN is recased back to Martin, so the names read the same, yet the check at the end
        // still sees a change made.
        QTest::newRow("letter case only")
            << SearchColumns::Both << 0 << "martin"
            << "MARTIN" << QStringList{"Martin", "Lamarque", "Dupont"} << QStringList{"Marc", "Marie", "Anne"} << 1;
        // Starting at row 1 skips Martin and Marc. Lamarque becomes Laxque, and Marie gives xie,
        // recased to Xie.
        QTest::newRow("from the cursor on")
            << SearchColumns::Both << 1 << "mar"
            << "x" << QStringList{"Martin", "Laxque", "Dupont"} << QStringList{"Marc", "Xie", "Anne"} << 1;
        QTest::newRow("names only") << SearchColumns::Names << 0 << "mar"
                                    << "x" << QStringList{"Xtin", "Laxque", "Dupont"}
                                    << QStringList{"Marc", "Marie", "Anne"} << 1;
        // Only Anne holds n, and it is in 2,2, the last cell, so the walk wraps to 0,1 without a
        // beep. ANNe is recased to Anne, so the names look unchanged.
        QTest::newRow("last hit in the last first name ends without a beep")
            << SearchColumns::FirstNames << 0 << "n"
            << "N" << QStringList{"Martin", "Lamarque", "Dupont"} << QStringList{"Marc", "Marie", "Anne"} << 0;
    }
    void replaceAllGoesToTheEnd()
    {
        ClassListFixture fx;
        QFETCH(SearchColumns, columns);
        QFETCH(int, startRow);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QStringList, names);
        QFETCH(QStringList, firstNames);
        QFETCH(int, beeps);
        fx.AddPupil("Martin", "Marc");
        fx.AddPupil("Lamarque", "Marie");
        fx.AddPupil("Dupont", "Anne");
        // Column 0 comes before the name column 1, so the whole start row is searched.
        setCursor(startRow, 0);

        AListModule::SearchNext(
            fx.table, {.find = find, .replace = replacement, .doReplace = true, .all = true, .columns = columns});
        QCOMPARE(column(fx.table, PupilTable::Name), names);
        QCOMPARE(column(fx.table, PupilTable::FirstName), firstNames);
        QCOMPARE(recordTexts(fx.table, PupilTable::Name), names);
        QCOMPARE(recordTexts(fx.table, PupilTable::FirstName), firstNames);
        QCOMPARE(fx.boxes.beeps, beeps);
        // Whatever the start row, replace-all leaves the cursor at 0,1.
        QCOMPARE(cursor(), QString("0,1"));
        QVERIFY(App::state().SomeThingHasChanged);
    }

    void nothingFoundBeepsAndLeavesTheTable_data()
    {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("cursorRow");
        QTest::newRow("no such text") << 3 << "xyz" << 0;
        QTest::newRow("empty table") << 0 << "mar" << 0;
        QTest::newRow("cursor beyond the last row") << 3 << "mar" << 3;
        QTest::newRow("empty text with a replacement") << 3 << "" << 0;
    }
    void nothingFoundBeepsAndLeavesTheTable()
    {
        ClassListFixture fx;
        QFETCH(int, pupils);
        QFETCH(QString, find);
        QFETCH(int, cursorRow);
        const QStringList all{"Martin", "Lamarque", "Dupont"};
        for (int i = 0; i < pupils; ++i)
            fx.AddPupil(all[i], "Marie");
        // A selection is made only when there are at least two rows, so the check below can show
        // that a failed search leaves it alone.
        if (pupils > 1)
            PupilTable::SelectOnly(fx.table, 1);
        // Row 3 is past the last of three rows. The search finds nothing from there and does not
        // wrap within the same call, even though mar is in rows above.
        setCursor(cursorRow, 2);

        AListModule::SearchNext(fx.table, {.find = find, .replace = "zz", .doReplace = true, .all = true});
        // A failed search gives exactly one beep and no message box, whatever the cause.
        QCOMPARE(fx.boxes.beeps, 1);
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(cursor(), QString("0,1"));
        QCOMPARE(fx.ShownNames(), all.mid(0, pupils));
        QCOMPARE(column(fx.table, PupilTable::FirstName), QStringList(pupils, "Marie"));
        QCOMPARE(selectedRows(fx.table), pupils > 1 ? QList<int>{1} : QList<int>{});
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 0);
    }

    void hitRowShowsAboutTheMiddle_data()
    {
        QTest::addColumn<int>("hitRow");
        QTest::addColumn<int>("topRow");
        QTest::newRow("far down") << 20 << 15;
        QTest::newRow("near the top") << 3 << 0;
    }
    void hitRowShowsAboutTheMiddle()
    {
        ClassListFixture fx;
        QFETCH(int, hitRow);
        QFETCH(int, topRow);
        // Rows are fixed at 20 pixels so that the number that fit is known; the minimum is lowered
        // so it cannot raise that size.
        fx.table.verticalHeader()->setMinimumSectionSize(10);
        fx.table.verticalHeader()->setDefaultSectionSize(20);
        fx.table.resize(300, 200); // ten rows fit: five above the hit
        for (int i = 0; i < 40; ++i)
            fx.AddPupil(i == hitRow ? "Target" : QString("Pupil %1").arg(i, 2, 10, QChar('0')), "X");
        fx.table.show();
        // The view must be shown and exposed before it can scroll and rowAt can answer.
        QVERIFY(QTest::qWaitForWindowExposed(&fx.table));

        AListModule::SearchNext(fx.table, {.find = "target"});
        // Hit 20 is scrolled to about the middle with five rows above it, so row 15 is at the top.
        // Hit 3 has fewer than five rows above it, so the view stays at row 0.
        QCOMPARE(fx.table.rowAt(0), topRow);
        QCOMPARE(selectedRows(fx.table), QList<int>{hitRow});
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
