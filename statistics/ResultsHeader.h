#pragma once
// The heading row of the results table: every heading reads whole in the
// width of its column, broken at blanks onto two lines and made smaller only
// when a word is still too wide, and the sort arrow stands above the
// headings, so that sorting takes none of their width.
#include <QHeaderView>

namespace statistics {

class ResultsHeader : public QHeaderView {
    Q_OBJECT

public:
    // The lines a heading may take.
    static constexpr int kLines = 2;

    explicit ResultsHeader(QWidget* parent = nullptr);

    // Where the heading of a section is written, in the header, and in
    // which font.
    QRect HeadingRect(int logicalIndex) const;
    QFont HeadingFont(int logicalIndex) const;
    // The heading's alignment in its place.
    Qt::Alignment HeadingAlignment(int logicalIndex) const;

    // As wide as the sections, as high as the arrow strip and kLines lines.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // The place of the heading in a section's rectangle.
    QRect headingArea(const QRect& section) const;
    QString heading(int logicalIndex) const;
};

} // namespace statistics
