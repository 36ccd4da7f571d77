#include "statistics/ResultsHeader.h"

#include "statistics/TextFit.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace statistics {

namespace {
// The strip above the headings that holds the sort arrow, and the margins
// around a heading.
constexpr int kArrowStrip = 10;
constexpr int kMargin = 3;
} // namespace

ResultsHeader::ResultsHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

QString ResultsHeader::heading(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

QRect ResultsHeader::headingArea(const QRect& section) const
{
    return section.adjusted(kMargin, kArrowStrip, -kMargin, -kMargin);
}

QRect ResultsHeader::HeadingRect(int logicalIndex) const
{
    return headingArea(QRect(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height()));
}

QFont ResultsHeader::HeadingFont(int logicalIndex) const
{
    return TextFit::Fitted(heading(logicalIndex), font(), sectionSize(logicalIndex) - 2 * kMargin, kLines);
}

Qt::Alignment ResultsHeader::HeadingAlignment(int logicalIndex) const
{
    const QVariant alignment = model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole)
                                       : QVariant();
    const Qt::Alignment horizontal = alignment.isValid() ? alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask
                                                         : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

QSize ResultsHeader::sizeHint() const
{
    // As wide as the sections; as high as the arrow strip and the lines of a
    // heading. The headings are drawn in their fitted fonts, so they are not
    // measured here in the header's own (the base class would measure every
    // heading, in bold).
    return QSize(length(), kArrowStrip + TextFit::Height(font(), kLines) + kMargin);
}

void ResultsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // The section as the style draws it, without its text and arrow.
    QStyleOptionHeader section = option;
    section.text.clear();
    section.sortIndicator = QStyleOptionHeader::None;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &section, painter, this);
    painter->restore();
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = option;
        arrow.rect = QRect(rect.x(), rect.y() + 2, rect.width(), kArrowStrip - 2);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
    }
    painter->save();
    painter->setFont(HeadingFont(logicalIndex));
    painter->setPen(option.palette.color(QPalette::ButtonText));
    painter->drawText(headingArea(rect), TextFit::Flags(HeadingAlignment(logicalIndex), kLines), option.text);
    painter->restore();
}

} // namespace statistics
