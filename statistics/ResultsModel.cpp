/*
 * Holds each results row as one UTF-8 block with the end offset of each cell. Hold packs a
 * ResultsRows::Row, Cell cuts one cell back out, and data answers display, alignment, the date
 * font, SortKey and SeriesIndex from those blocks. A folder's rows come after Clear and Reserve,
 * through Append in batches, each batch signalled as a single insertion.
 */
#include "statistics/ResultsModel.h"

#include "core/ClassLib.h"

#include <QStringEncoder>

namespace statistics {

namespace {

// Name and first name keep the default alignment; the other columns are centred.
bool centred(int column) { return column != ResultsRows::Name && column != ResultsRows::FirstName; }

} // namespace

ResultsModel::Held ResultsModel::Hold(const ResultsRows::Row& row)
{
    // One encoder serves the whole row; requiredSpace gives an upper bound for each cell, so the
    // summed bound fits every cell and the buffer is sized once.
    QStringEncoder utf8(QStringConverter::Utf8);
    qsizetype most = 0;
    for (const QString& cell : row.cells)
        most += utf8.requiredSpace(cell.size());
    // Rows of up to 512 bytes stay on the stack; a longer row goes to the heap.
    QVarLengthArray<char, 512> bytes(most);
    Held held;
    char* at = bytes.data();
    for (size_t c = 0; c < row.cells.size(); ++c) {
        at = utf8.appendToBuffer(at, row.cells[c]);
        // ends[c] is the offset just past cell c. Cells "Ann" and "Lee" give ends 3 and 6, so cell
        // 1 spans bytes 3 to 6.
        held.ends[c] = qint32(at - bytes.constData());
    }
    // Only the bytes written are kept, not the upper bound reserved.
    held.texts = QByteArray(bytes.constData(), at - bytes.constData());
    held.seconds = row.seconds;
    held.level = row.level;
    // The series index is parsed back from its own cell's text.
    held.series = ClassLib::ToInt32(ClassLib::Val(row.cells[ResultsRows::SeriesIndex]));
    return held;
}

QString ResultsModel::Cell(const Held& row, int column)
{
    // Column 0 starts at byte 0; any other column starts where the previous cell ended.
    const qint32 begin = column == 0 ? 0 : row.ends[size_t(column - 1)];
    return QString::fromUtf8(row.texts.constData() + begin, row.ends[size_t(column)] - begin);
}

QVariant ResultsModel::SortKeyOf(const Held& row, int column)
{
    // Dates sort by their seconds, not by the text the locale gives them.
    if (column == ResultsRows::Date)
        return double(row.seconds);
    // Beginner, Standard, Expert: the levels in their order, whatever the language calls them.
    if (column == ResultsRows::Level)
        return row.level >= 0 ? QVariant(double(row.level)) : QVariant();
    const std::optional<double> key = ResultsRows::NumberKey(column, Cell(row, column));
    return key ? QVariant(*key) : QVariant();
}

void ResultsModel::SetHeadings(const QStringList& headings)
{
    m_headings = headings;
    // The headings of all columns are signalled as changed.
    emit headerDataChanged(Qt::Horizontal, 0, ResultsRows::kCells - 1);
}

void ResultsModel::SetDateFont(const QFont& font)
{
    // An unchanged font signals nothing, so the view is not repainted needlessly.
    if (m_dateFont == font)
        return;
    m_dateFont = font;
    // Only the date column of the rows held is signalled, for the font role alone; with no rows
    // there is no range to give.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, ResultsRows::Date), index(int(m_rows.size()) - 1, ResultsRows::Date), {Qt::FontRole});
}

void ResultsModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ResultsModel::Reserve(qsizetype rows) { m_rows.reserve(rows); }

void ResultsModel::Append(const QList<Held>& rows)
{
    if (rows.isEmpty())
        return;
    // New rows take the places after the last one: with 10 held and 5 added, rows 10 to 14.
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

// The table is flat: only the invalid root index has rows.
int ResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ResultsRows::kCells; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    // A row beyond those held gives an empty value instead of a read past m_rows.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Held& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole: return Cell(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(centred(index.column()) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Dates use their own font only once SetDateFont has set one; otherwise the view's font
    // applies.
    case Qt::FontRole: return index.column() == ResultsRows::Date && m_dateFont ? QVariant(*m_dateFont) : QVariant();
    case SortKey: return SortKeyOf(row, index.column());
    case SeriesIndex: return row.series;
    default: return QVariant();
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    // value() gives an empty string for a section that has no heading.
    if (role == Qt::DisplayRole)
        return m_headings.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(centred(section) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

} // namespace statistics
