#pragma once
// The results table's order: a heading sorts by its column's keys where the
// cells have them (an empty number cell first), by the texts otherwise; no
// column sorted, the rows in reading order.
#include <QSortFilterProxyModel>

namespace statistics {

class ResultsSort : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace statistics
