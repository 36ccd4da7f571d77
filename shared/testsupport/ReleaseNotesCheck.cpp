/*
 * Checks release notes against the safe form's rules and returns the first problem as a sentence,
 * or an empty string. SafeHtmlProblem scans the HTML once, keeping a stack of open element names
 * and a count of open lists. SafeDocumentProblem walks the laid-out QTextDocument's blocks and
 * frames. LargestNotes lists inputs that are costly to lay out.
 */
#include "testsupport/ReleaseNotesCheck.h"

#include "services/ReleaseNotes.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

namespace {

// Only h1 to h6 pass: the name must have two characters, the second a digit from 1 to 6, so "h7"
// and "h10" fail.
bool isHeading(QStringView name) { return name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6'; }

bool isBlock(QStringView name) { return name == u"p" || name == u"li" || isHeading(name); }

// Whether an element called name may be inside parent ("" at the top).
bool mayBeIn(QStringView name, QStringView parent)
{
    // A list sits at the top or inside an item, so a sublist must open inside an li. Items go only
    // in a list, and paragraphs and headings only at the top.
    if (name == u"ul" || name == u"ol")
        return parent.isEmpty() || parent == u"li";
    if (name == u"li")
        return parent == u"ul" || parent == u"ol";
    if (name == u"p" || isHeading(name))
        return parent.isEmpty();
    // Bold may sit only directly in a block, so <i><b> is refused while <b><i> is allowed.
    if (name == u"b")
        return isBlock(parent);
    if (name == u"i")
        return isBlock(parent) || parent == u"b";
    return false;
}

// Whether text or a line break may be inside parent.
bool mayHoldText(QStringView parent) { return isBlock(parent) || parent == u"b" || parent == u"i"; }

} // namespace

QString SafeHtmlProblem(QStringView html)
{
    // The length is checked before any parsing, so an over-long input is reported whatever else is
    // wrong with it.
    if (html.size() > ReleaseNotes::kMaxHtml)
        return QStringLiteral("the safe form is longer than %1 characters").arg(ReleaseNotes::kMaxHtml);
    QStringList open;
    int lists = 0;
    // Gives the innermost open element, or an empty string at the top level, which is what mayBeIn
    // and mayHoldText expect.
    const auto parent = [&open] { return open.isEmpty() ? QString() : open.last(); };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype end = html.indexOf(u'>', i);
            if (end < 0)
                return QStringLiteral("a tag of the safe form is not closed");
            // Everything between < and > is the tag. Any attribute therefore becomes part of the
            // name: "p class=x" matches no element and is refused as unknown.
            const QStringView tag = html.mid(i + 1, end - i - 1);
            const bool closing = tag.startsWith(u'/');
            const QString name = (closing ? tag.mid(1) : tag).toString();
            i = end + 1;
            // A br is never pushed onto the stack. A closing </br> falls through to the
            // unknown-element check, because br is not in that list.
            if (name == u"br" && !closing) {
                if (!mayHoldText(parent()))
                    return QStringLiteral("a line break outside a paragraph, heading or item");
                continue;
            }
            if (!isBlock(name) && name != u"ul" && name != u"ol" && name != u"b" && name != u"i")
                return QStringLiteral("the safe form holds <%1>").arg(tag);
            if (closing) {
                // A closing tag must match the innermost open element. For "<p><b></p>" the parent
                // is b, which gives "</p> closes b".
                if (parent() != name)
                    return QStringLiteral("</%1> closes %2").arg(name, parent().isEmpty() ? "nothing" : parent());
                open.removeLast();
                // lists counts the open ul and ol elements, so it always equals the current list
                // depth.
                lists -= name == u"ul" || name == u"ol" ? 1 : 0;
                continue;
            }
            if (!mayBeIn(name, parent()))
                return QStringLiteral("<%1> inside %2").arg(name, parent().isEmpty() ? "nothing" : parent());
            open.append(name);
            lists += name == u"ul" || name == u"ol" ? 1 : 0;
            // Checked right after the push, so with a kMaxDepth of N, opening the (N+1)th nested
            // list is what gets reported.
            if (lists > ReleaseNotes::kMaxDepth)
                return QStringLiteral("lists nested deeper than %1").arg(ReleaseNotes::kMaxDepth);
            continue;
        }
        if (c == u'>')
            return QStringLiteral("a \">\" in the text of the safe form");
        // Only these three entities are accepted; "&quot;" or a numeric reference counts as a bare
        // ampersand.
        if (c == u'&' && !html.mid(i).startsWith(u"&amp;") && !html.mid(i).startsWith(u"&lt;")
            && !html.mid(i).startsWith(u"&gt;"))
            return QStringLiteral("an \"&\" in the text of the safe form");
        // Each text character is checked against its parent. Even a space between </p> and <p> at
        // the top level is refused.
        if (!mayHoldText(parent()))
            return QStringLiteral("text outside a paragraph, heading or item");
        ++i;
    }
    // Names the innermost element that is still open.
    if (!open.isEmpty())
        return QStringLiteral("<%1> is left open").arg(open.last());
    return QString();
}

QString SafeDocumentProblem(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The list format's indent is taken as the nesting depth of the block's list.
        if (block.textList() && block.textList()->format().indent() > ReleaseNotes::kMaxDepth)
            return QStringLiteral("a list nested deeper than %1").arg(ReleaseNotes::kMaxDepth);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return QStringLiteral("a picture in the document");
    }
    // A table is the one frame the safe form could bring.
    if (!document.rootFrame()->childFrames().isEmpty())
        return QStringLiteral("a table in the document");
    return QString();
}

// Each pattern is repeated kMaxHtml times, or 10,000 times for the tables, so every raw input is
// far longer than the safe form's limit. The deepest-items case nests four lists, each inside the
// previous item, and then repeats items at that level.
QList<std::pair<QString, QString>> LargestNotes()
{
    using ReleaseNotes::kMaxHtml;
    return {
        {"items of one list", QString("<ol><li>x").repeated(kMaxHtml)},
        {"deepest items", QString("<ol><li>x").repeated(4) + QString("<li>y").repeated(kMaxHtml)},
        {"line breaks", QString("<br>").repeated(kMaxHtml)},
        {"emphasis", QString("<b>x</b><i>y</i>").repeated(kMaxHtml)},
        {"one word", QString(ReleaseNotes::kMaxInput, u'w')},
        {"nested tables", QString("<table><tr><td>").repeated(10000) + "deep"},
    };
}
