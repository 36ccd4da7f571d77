#pragma once
// Release notes and update pages as they are shown: a page from the network,
// reduced to a small safe kind of rich text before any of it reaches the text
// layout. Plain logic, no widgets.
//
// What is kept: paragraphs, headings (h1 to h6), lists (ul, ol, li) nested at
// most kMaxDepth deep (deeper items join the deepest list kept), bold (b,
// strong), italic (i, em) and line breaks (br). What becomes text: a link
// shows its text, a picture its alternative text, a table one paragraph per
// row with its cells side by side; every other element shows its text, and
// the text of script, style, title and template elements is dropped. No
// attribute is kept, so nothing the page names (pictures, style sheets,
// links) can be asked for. The common named character references and every
// numeric one are read; others stay as they are written.
//
// Bounds: at most kMaxInput characters of the page are read, and the result
// holds at most kMaxBlocks paragraphs, headings and list items in at most
// kMaxHtml characters (what did not fit is left out, and every element is
// closed), so the layout of the result takes a bounded time.
#include <QString>
#include <QStringView>

namespace ReleaseNotes {

inline constexpr qsizetype kMaxInput = 1024 * 1024;
inline constexpr qsizetype kMaxHtml = 32 * 1024;
inline constexpr int kMaxBlocks = 1000;
inline constexpr int kMaxDepth = 4;

// The page as the safe rich text described above: only the elements p, h1 to
// h6, ul, ol, li, b, i and br, without attributes, and text in which "&",
// "<" and ">" are written "&amp;", "&lt;" and "&gt;".
QString SafeHtml(QStringView page);

// A page of plain text as it is shown: its first kMaxHtml characters.
QString SafePlainText(QStringView page);

} // namespace ReleaseNotes
