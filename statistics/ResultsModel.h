#pragma once
// The rows of the results table, held here alone, in reading order, as the
// table shows them (ResultsSort orders them): the cells of a row
// (ResultsRows::Cell, those from SeriesIndex on hidden by the table), the
// headings, the centred columns, the font of the dates, and the key each
// cell sorts by. A folder's thousands of rows go in a batch at a time, each
// held as one block of its cells' texts in UTF-8, without an object per
// cell.
#include "statistics/ResultsRows.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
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

    // A row as held: its cells' texts in UTF-8, one after the other, and
    // where each ends; its date's seconds, its level and its series index.
    struct Held {
        QByteArray texts;
        std::array<qint32, ResultsRows::kCells> ends{};
        qint64 seconds = 0;
        qint32 level = -1;
        qint32 series = 0;
    };

    void SetHeadings(const QStringList& headings);
    // The font of the date column.
    void SetDateFont(const QFont& font);
    // A row made as it is held, and the text of one of its cells.
    static Held Hold(const ResultsRows::Row& row);
    static QString Cell(const Held& row, int column);

    void Clear();
    // Room for rows in all, so that a folder's rows take no more.
    void Reserve(qsizetype rows);
    void Append(const QList<Held>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static QVariant SortKeyOf(const Held& row, int column);

    QList<Held> m_rows;
    QStringList m_headings;
    std::optional<QFont> m_dateFont;
};

} // namespace statistics

// Held rows move in memory as their bytes.
Q_DECLARE_TYPEINFO(statistics::ResultsModel::Held, Q_RELOCATABLE_TYPE);
