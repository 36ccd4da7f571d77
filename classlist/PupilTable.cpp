/*
 * Wraps a QTableWidget's four pupil columns behind helpers that address cells by row and Column;
 * the name cell holds a NameItem that sorts by locale and carries the record index. Every helper
 * tolerates a missing cell: the lookups give -1, false or an empty string and the setters do
 * nothing.
 */
#include "classlist/PupilTable.h"

#include "core/TRecord.h"

#include <QHeaderView>
#include <QTableWidget>

namespace classlist {

namespace PupilTable {

namespace {
// Names sort in the reading order of the user's language, ignoring case.
class NameItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        // Both sides are case-folded first, so "adam" and "Adam" compare equal and neither sorts
        // before the other.
        return QString::localeAwareCompare(text().toCaseFolded(), other.text().toCaseFolded()) < 0;
    }
};

QTableWidgetItem* cell(const QTableWidget& table, int row, Column column) { return table.item(row, column); }
} // namespace

void Setup(QTableWidget& table)
{
    table.setColumnCount(4);
    // With sorting off, a row being filled by AddRow stays in place until SortOnNames is called.
    table.setSortingEnabled(false);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int AddRow(QTableWidget& table, const TRecord& record, qint32 index)
{
    const int row = table.rowCount();
    table.insertRow(row);
    auto* tick = new QTableWidgetItem(QStringLiteral(" "));
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    tick->setCheckState(Qt::Unchecked);
    table.setItem(row, Tick, tick);
    auto* name = new NameItem(record.Name());
    // The record's index goes into the name cell's UserRole, the one value RecordIndex reads back.
    name->setData(Qt::UserRole, index);
    table.setItem(row, Name, name);
    table.setItem(row, FirstName, new QTableWidgetItem(record.FirstName()));
    table.setItem(row, Password, new QTableWidgetItem(record.Password()));
    return row;
}

void SortOnNames(QTableWidget& table) { table.sortItems(Name, Qt::AscendingOrder); }

qint32 RecordIndex(const QTableWidget& table, int row)
{
    const QTableWidgetItem* item = cell(table, row, Name);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

bool IsTicked(const QTableWidget& table, int row)
{
    const QTableWidgetItem* item = cell(table, row, Tick);
    return item && item->checkState() == Qt::Checked;
}

void SetTicked(QTableWidget& table, int row, bool ticked)
{
    if (QTableWidgetItem* item = cell(table, row, Tick))
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QString Text(const QTableWidget& table, int row, Column column)
{
    const QTableWidgetItem* item = cell(table, row, column);
    return item ? item->text() : QString();
}

void SetText(QTableWidget& table, int row, Column column, const QString& text)
{
    if (QTableWidgetItem* item = cell(table, row, column))
        item->setText(text);
}

void SelectOnly(QTableWidget& table, int row)
{
    // Rows widens the selection of the name cell to the whole row, and ClearAndSelect drops any
    // earlier selection.
    table.selectionModel()->select(table.model()->index(row, Name),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int RowsThatFit(const QTableWidget& table)
{
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    // Only the default row height counts: a table 300 pixels high with 30-pixel rows gives 10, and
    // a zero row height gives 0.
    return rowHeight > 0 ? table.height() / rowHeight : 0;
}

void SetTopRow(QTableWidget& table, int row)
{
    table.scrollTo(table.model()->index(row, Name), QAbstractItemView::PositionAtTop);
}

} // namespace PupilTable

} // namespace classlist
