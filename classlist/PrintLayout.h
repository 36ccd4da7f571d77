#pragma once
// The printed class list laid out page by page, free of widgets and of the
// printer: the list name as title on the first page, the column headings
// underlined on every page, one row per pupil with a grey rule above it, and
// a bold footer with the page number. Coordinates are printer pixels, the
// baseline of each text and the height of each line given.
//
// L lines fit a page (the printable height over the line height). A full page
// holds L - 4 rows and ends with the footer "Titre             Page n"; after
// the last row, the footer is the list name and its page number on line L - 5
// after the rows' top, unless the last page was just ended.
#include <QList>
#include <QString>
#include <QStringList>

namespace classlist {

namespace PrintLayout {

// Column width and the horizontal place of column c (0 for the first printed).
inline constexpr int kColumnWidth = 150;

struct Text {
    QString text;
    int x = 0;
    int baseline = 0;
    // Width the text is shortened to fit, or 0 for no limit.
    int width = 0;
    bool bold = false;
    bool underline = false;
};

// A grey line across the page at y, from 0 to x2.
struct Rule {
    int y = 0;
    int x2 = 0;
};

struct Page {
    QList<Text> texts;
    QList<Rule> rules;
};

struct Input {
    QString title;
    // The headings of the printed columns.
    QStringList headings;
    // The printed cells of each row.
    QList<QStringList> rows;
    // Columns of the list, the unprinted ones included: the rules span them all.
    int columnCount = 0;
    int printableHeight = 0;
    int fontSize = 0;
    // Height of a line of text, plain and bold.
    int lineHeight = 0;
    int boldLineHeight = 0;
};

// Lines that fit a page.
int LinesPerPage(const Input& in);
QList<Page> Pages(const Input& in);

} // namespace PrintLayout

} // namespace classlist
