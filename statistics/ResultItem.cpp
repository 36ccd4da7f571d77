/*
 * A table cell that orders by its numeric SortKey when both cells have one and by text when
 * neither has one.
 */
#include "ResultItem.h"

ResultItem::ResultItem(const QString& text, std::optional<double> key, qint32 series) : QTableWidgetItem(text)
{
    if (key)
        setData(SortKey, *key);
    setData(SeriesIndex, series);
}

bool ResultItem::operator<(const QTableWidgetItem& other) const
{
    const QVariant a = data(SortKey);
    const QVariant b = other.data(SortKey);
    if (a.isValid() && b.isValid())
        return a.toDouble() < b.toDouble();
    // When only one cell has a key, this cell is less only when the other is the keyed one, so
    // keyless cells come first.
    if (a.isValid() != b.isValid())
        return b.isValid();
    return QTableWidgetItem::operator<(other);
}
