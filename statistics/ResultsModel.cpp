#include "statistics/ResultsModel.h"

#include "core/ClassLib.h"

namespace statistics {

namespace {

// Name and first name keep the default alignment; the other columns are centred.
bool centred(int column) { return column != ResultsRows::Name && column != ResultsRows::FirstName; }

QVariant sortKey(const ResultsRows::Row& row, int column)
{
    if (column == ResultsRows::Date)
        return double(row.seconds);
    // Beginner, Standard, Expert: the levels in their order, whatever the language calls them.
    if (column == ResultsRows::Level)
        return row.level >= 0 ? QVariant(double(row.level)) : QVariant();
    const std::optional<double> key = ResultsRows::NumberKey(column, row.cells[size_t(column)]);
    return key ? QVariant(*key) : QVariant();
}

} // namespace

void ResultsModel::SetHeadings(const QStringList& headings)
{
    m_headings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, ResultsRows::kCells - 1);
}

void ResultsModel::SetDateFont(const QFont& font)
{
    if (m_dateFont == font)
        return;
    m_dateFont = font;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, ResultsRows::Date), index(int(m_rows.size()) - 1, ResultsRows::Date), {Qt::FontRole});
}

void ResultsModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_series.clear();
    endResetModel();
}

void ResultsModel::Append(const QList<ResultsRows::Row>& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    for (const ResultsRows::Row& row : rows) {
        m_rows.append(row);
        m_series.append(ClassLib::ToInt32(ClassLib::Val(row.cells[ResultsRows::SeriesIndex])));
    }
    endInsertRows();
}

int ResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ResultsRows::kCells; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ResultsRows::Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.cells[size_t(index.column())];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(centred(index.column()) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole: return index.column() == ResultsRows::Date && m_dateFont ? QVariant(*m_dateFont) : QVariant();
    case SortKey: return sortKey(row, index.column());
    case SeriesIndex: return m_series[index.row()];
    default: return QVariant();
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_headings.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(centred(section) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

} // namespace statistics
