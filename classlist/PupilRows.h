#pragma once
// The pupils of the open list and the rows of the pupil table: adding a
// pupil, rebuilding the table from the records, counting ticked rows, and
// the new list.
#include <QString>

class QTableWidget;

namespace classlist {

namespace AListModule {

void AddARecord(const QString& name, const QString& firstName);
void AddAnItem();
void PutRecordsToList();
qint32 FindSeletedItems();
// New List: the save question, the new-list dialog, then an empty list in
// table.
void DoNewList(QTableWidget& table);

} // namespace AListModule

} // namespace classlist
