#pragma once
// The rows of the results table as the table shows them: ten cells a row
// (the last two hidden by the table), the headings, the centred columns, the
// font of the dates, and the key each cell sorts by. A folder's thousands of
// rows go in a batch at a time without an object per cell.
#include "statistics/ResultsRows.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QStringList>
#include <optional>

namespace statistics {

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        // The number a cell sorts by (the date's seconds, the level's rank,
        // the values of the number columns); none for the cells sorted by
        // their text.
        SortKey = Qt::UserRole,
        // The index of the row's series.
        SeriesIndex,
    };

    using QAbstractTableModel::QAbstractTableModel;

    void SetHeadings(const QStringList& headings);
    // The font of the date column.
    void SetDateFont(const QFont& font);
    void Clear();
    void Append(const QList<ResultsRows::Row>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ResultsRows::Row> m_rows;
    QList<qint32> m_series;
    QStringList m_headings;
    std::optional<QFont> m_dateFont;
};

} // namespace statistics
