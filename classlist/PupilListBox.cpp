#include "classlist/PupilListBox.h"

#include "classlist/PupilTable.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace classlist {

namespace {

class PupilRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        const QRect r = option.rect;
        painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->setPen(QPen(option.palette.color(QPalette::Midlight), 1, Qt::SolidLine));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Rows are selected whole: the current cell is drawn like the rest of
        // its row, not with the paler text of a focused cell.
        option->state &= ~QStyle::State_HasFocus;
        const QString password = index.sibling(index.row(), PupilTable::Password).data().toString();
        if (password != QLatin1String("-"))
            option->palette.setColor(QPalette::Text, PupilListBox::PasswordColor());
    }
};

} // namespace

PupilListBox::PupilListBox(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new PupilRowDelegate(this));
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QColor PupilListBox::PasswordColor() { return QColor(0, 0, 255); }

void PupilListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // A row's colour follows its password cell, which lies out of sight: a
    // change there redraws the rows whole, not only that cell.
    if (topLeft.column() <= PupilTable::Password && bottomRight.column() >= PupilTable::Password)
        QTableWidget::dataChanged(topLeft.siblingAtColumn(0), bottomRight.siblingAtColumn(columnCount() - 1), roles);
    else
        QTableWidget::dataChanged(topLeft, bottomRight, roles);
}

void PupilListBox::updateGeometries()
{
    QTableWidget::updateGeometries();
    // The columns stay where they are: no sideways scrolling at all.
    horizontalScrollBar()->setRange(0, 0);
}

void PupilListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableWidget::mouseDoubleClickEvent(e);
    emit DoubleClick();
}

} // namespace classlist
