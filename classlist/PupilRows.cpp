#include "AListModule.h"

#include "PupilTable.h"

#include <QTableWidget>

namespace AListModule {

void PutRecordsToList()
{
    State& s = state();
    s.NbrRecords = qint32(s.MyRecord.size());
    QTableWidget& table = *s.Listbox1;
    table.setRowCount(0);
    for (qint32 i = 0; i < s.MyRecord.size(); ++i)
        PupilTable::AddRow(table, s.MyRecord[i], i);
    PupilTable::SortOnNames(table);
    DoUpdate();
}

} // namespace AListModule
