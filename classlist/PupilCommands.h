#pragma once
// The pupil table's contextual commands and the modify-pupil operation of a
// double click, on the main window's table as the menu found it: its active
// row (the row of the latest press on a cell) and how many rows are ticked.
// Swap, delete and erase act on the ticked rows, or on the active row when
// none is ticked. Single-row commands act on the active row only while it
// names a row of the table: after rows were removed, or in an empty table,
// they do nothing.
#include <QList>

class QTableWidget;
class TRecord;

namespace classlist {

class PupilCommands {
public:
    PupilCommands(QTableWidget& table, qint32 activeRow, qint32 ticked);

    void ModifyPupil() const;
    void SwapNames() const;
    void DeletePupils() const;
    void SelectAll() const;
    void DeselectAll() const;
    void ShowPupilPassword() const;
    void ErasePupilPasswords() const;

private:
    // The active row names a row of the table and its record.
    bool ActiveRowIsPupil() const;
    // The rows a swap or erase acts on.
    QList<int> TargetRows() const;
    TRecord& RecordOf(int row) const;
    void TickAll(bool ticked) const;

    QTableWidget& m_table;
    qint32 m_activeRow;
    qint32 m_ticked;
};

} // namespace classlist
