#pragma once
// What the safe form of release notes promises (ReleaseNotes::SafeHtml),
// checked on a result: for the tests and the fuzz target.
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

class QTextDocument;

// What is wrong with html as a safe form of release notes, or "": longer than
// ReleaseNotes::kMaxHtml; an element outside p, h1 to h6, ul, ol, li, b, i and
// br, or with attributes; an element where it cannot be (a list item outside
// a list, a paragraph inside a list, bold inside italic, text or a line break
// outside a paragraph, heading or item), left open or closed out of turn;
// lists nested deeper than ReleaseNotes::kMaxDepth; "&", "<" or ">" in text
// other than written as "&amp;", "&lt;" and "&gt;".
QString SafeHtmlProblem(QStringView html);

// What is wrong with a document that shows safe release notes, or "": a
// picture or a table in it, or lists nested deeper than
// ReleaseNotes::kMaxDepth.
QString SafeDocumentProblem(const QTextDocument& document);

// Notes whose safe forms are the largest to lay out, each with its name:
// the most items of one list, at the deepest level too, line breaks,
// emphasis, one word without a break, tables nested 10,000 deep.
QList<std::pair<QString, QString>> LargestNotes();
