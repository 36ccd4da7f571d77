#pragma once
// The pupil table of the main window: one row per pupil, four columns (0 a
// check box, 1 the name, 2 the first name, 3 the pupil password, "-" for
// none); column 1 carries the index of the row's record (Qt::UserRole), which
// travels with the row when the table is sorted by name.
#include <QString>

class QTableWidget;
class TRecord;

namespace classlist {

namespace PupilTable {

enum Column { Tick = 0, Name = 1, FirstName = 2, Password = 3 };

// Gives a table its four columns; the table sorts only when told to.
void Setup(QTableWidget& table);
// Appends an unticked row for record index; returns the row.
int AddRow(QTableWidget& table, const TRecord& record, qint32 index);
// Sorts the rows on the name column.
void SortOnNames(QTableWidget& table);

qint32 RecordIndex(const QTableWidget& table, int row);
bool IsTicked(const QTableWidget& table, int row);
void SetTicked(QTableWidget& table, int row, bool ticked);
QString Text(const QTableWidget& table, int row, Column column);
void SetText(QTableWidget& table, int row, Column column, const QString& text);

// Selects row alone (whole row); the check boxes and the current cell stay.
void SelectOnly(QTableWidget& table, int row);
// How many rows fit in the table's height (its height over the row height).
int RowsThatFit(const QTableWidget& table);
// Scrolls so that row is the first visible row, as far as the table scrolls.
void SetTopRow(QTableWidget& table, int row);

} // namespace PupilTable

} // namespace classlist
