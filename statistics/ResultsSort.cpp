/*
 * Compares two cells by their SortKey numbers when both have one, and otherwise by locale-aware
 * comparison of their display texts.
 */
#include "statistics/ResultsSort.h"

#include "statistics/ResultsModel.h"

namespace statistics {

bool ResultsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(ResultsModel::SortKey);
    const QVariant b = right.data(ResultsModel::SortKey);
    if (a.isValid() && b.isValid())
        return a.toDouble() < b.toDouble();
    // Only one key: the keyless cell sorts first.
    if (a.isValid() != b.isValid())
        return b.isValid();
    return QString::localeAwareCompare(left.data().toString(), right.data().toString()) < 0;
}

} // namespace statistics
