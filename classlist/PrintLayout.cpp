/*
 * Turns the list's title, headings and rows into per-page texts and rules without drawing
 * anything; Pages counts rows against LinesPerPage to break pages and closes each page with a bold
 * footer.
 */
#include "classlist/PrintLayout.h"

namespace classlist {

namespace PrintLayout {

// A zero or negative line height gives 0 lines, not a division by zero.
int LinesPerPage(const Input& in) { return in.lineHeight > 0 ? in.printableHeight / in.lineHeight : 0; }

QList<Page> Pages(const Input& in)
{
    const int th = in.lineHeight;
    const int lines = LinesPerPage(in);
    const int top = th;
    QList<Page> pages(1);
    const auto headings = [&](Page& page) {
        for (int c = 0; c < in.headings.size(); ++c)
            page.texts.append({in.headings[c], kColumnWidth * c, top + th, kColumnWidth, false, true});
    };
    const auto footer = [&](Page& page, const QString& name, int baseline, int number) {
        page.texts.append(
            {name + QStringLiteral("             Page ") + QString::number(number), 0, baseline, 0, true});
    };

    pages.last().texts.append({in.title, 0, top, 0, true, false});
    headings(pages.last());
    int rowsTop = top + 3 * th;
    int k = 0;
    for (const QStringList& row : in.rows) {
        Page& page = pages.last();
        for (int c = 0; c < row.size(); ++c)
            page.texts.append({row[c], kColumnWidth * c, rowsTop + k * th, kColumnWidth, false, false});
        // The rule sits just above its row: with a line height of 12, font size 10 and rows
        // starting at 48, row 0's rule is at int(48 + 3.33 - 12 - 1) = 38.
        page.rules.append({int(rowsTop + in.fontSize / 3.0 + (k - 1) * th - 1), in.columnCount * kColumnWidth});
        ++k;
        if (k > lines - 5) {
            footer(page, QStringLiteral("Titre"), rowsTop + k * in.boldLineHeight, int(pages.size()));
            pages.append(Page());
            k = 0;
            headings(pages.last());
            rowsTop = top + 3 * th;
        }
    }
    // With fewer than 5 lines per page this never holds, so no closing footer is added.
    if (k <= lines - 5)
        footer(pages.last(), in.title, rowsTop + (lines - 5) * in.boldLineHeight, int(pages.size()));
    return pages;
}

} // namespace PrintLayout

} // namespace classlist
