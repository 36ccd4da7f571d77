/*
 * Turns a page from the network into a small rich text. Reader scans the page for text, tags,
 * comments and declarations, decodes character references, and maps each tag through roleOf to a
 * call on Writer. Writer keeps a stack of the elements it has opened, writes only its own tags and
 * escaped text, and closes everything in Finish. Writer::write enforces the size bound by refusing
 * any piece that would leave less than kReserve room, so the closing tags that pop writes always
 * fit. SafePlainText does no parsing; it only cuts the page.
 */
#include "services/ReleaseNotes.h"

#include <QVarLengthArray>
#include <array>
#include <utility>

namespace ReleaseNotes {

namespace {

// What an element of the page does to the safe text.
enum class Role { None, Block, Heading, List, OrderedList, Item, Bold, Italic, Break, Cell, Image, Dropped };

// Names arrive lowercased from Reader. Any unknown name gives None, so its element is ignored but
// its text still shows.
Role roleOf(QStringView name)
{
    static const std::array<std::pair<const char*, Role>, 52> kRoles{{
        {"p", Role::Block},          {"div", Role::Block},        {"section", Role::Block},    {"article", Role::Block},
        {"header", Role::Block},     {"footer", Role::Block},     {"main", Role::Block},       {"nav", Role::Block},
        {"aside", Role::Block},      {"address", Role::Block},    {"blockquote", Role::Block}, {"center", Role::Block},
        {"pre", Role::Block},        {"hr", Role::Block},         {"dl", Role::Block},         {"dt", Role::Block},
        {"dd", Role::Block},         {"figure", Role::Block},     {"figcaption", Role::Block}, {"form", Role::Block},
        {"fieldset", Role::Block},   {"legend", Role::Block},     {"details", Role::Block},    {"summary", Role::Block},
        {"body", Role::Block},       {"html", Role::Block},       {"table", Role::Block},      {"caption", Role::Block},
        {"thead", Role::Block},      {"tbody", Role::Block},      {"tfoot", Role::Block},      {"tr", Role::Block},
        {"td", Role::Cell},          {"th", Role::Cell},          {"ul", Role::List},          {"menu", Role::List},
        {"dir", Role::List},         {"ol", Role::OrderedList},   {"li", Role::Item},          {"b", Role::Bold},
        {"strong", Role::Bold},      {"i", Role::Italic},         {"em", Role::Italic},        {"br", Role::Break},
        {"img", Role::Image},        {"script", Role::Dropped},   {"style", Role::Dropped},    {"title", Role::Dropped},
        {"template", Role::Dropped}, {"textarea", Role::Dropped}, {"noscript", Role::Dropped}, {"head", Role::Block},
    }};
    // Headings are matched by pattern before the table, so "h0" and "h7" fall through to the table
    // and get None.
    if (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6')
        return Role::Heading;
    for (const auto& [tag, role] : kRoles)
        if (name == QLatin1String(tag))
            return role;
    return Role::None;
}

// The named character references read; others stay as written.
char16_t namedCharacter(QStringView name)
{
    // The match is case-sensitive, so "Eacute" and "eacute" are distinct entries. Returning 0 for
    // an unknown name is how decode tells that none was found.
    static const std::array<std::pair<const char*, char16_t>, 36> kNames{{
        {"amp", u'&'},         {"lt", u'<'},          {"gt", u'>'},          {"quot", u'"'},
        {"apos", u'\''},       {"nbsp", u'\u00a0'},   {"copy", u'\u00a9'},   {"reg", u'\u00ae'},
        {"laquo", u'\u00ab'},  {"raquo", u'\u00bb'},  {"ndash", u'\u2013'},  {"mdash", u'\u2014'},
        {"hellip", u'\u2026'}, {"lsquo", u'\u2018'},  {"rsquo", u'\u2019'},  {"ldquo", u'\u201c'},
        {"rdquo", u'\u201d'},  {"bull", u'\u2022'},   {"euro", u'\u20ac'},   {"agrave", u'\u00e0'},
        {"acirc", u'\u00e2'},  {"ccedil", u'\u00e7'}, {"egrave", u'\u00e8'}, {"eacute", u'\u00e9'},
        {"ecirc", u'\u00ea'},  {"euml", u'\u00eb'},   {"icirc", u'\u00ee'},  {"iuml", u'\u00ef'},
        {"ocirc", u'\u00f4'},  {"ugrave", u'\u00f9'}, {"ucirc", u'\u00fb'},  {"auml", u'\u00e4'},
        {"ouml", u'\u00f6'},   {"uuml", u'\u00fc'},   {"szlig", u'\u00df'},  {"Eacute", u'\u00c9'},
    }};
    for (const auto& [n, c] : kNames)
        if (name == QLatin1String(n))
            return c;
    return 0;
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isAsciiAlnum(QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

// The value of a digit in base 10 or 16, or -1.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    // Or-ing in 0x20 lowercases ASCII letters and leaves the digits unchanged, since '0' to '9'
    // already have that bit set.
    const char16_t lower = u | 0x20;
    // 99 is beyond both bases, so any non-digit gives -1. For example, 'F' becomes 'f', giving 15,
    // which is a valid hex digit but gives -1 in base 10.
    const int value = u >= u'0' && u <= u'9' ? u - u'0' : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : 99;
    return value < base ? value : -1;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// The text with its character references read.
QString decode(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // The text up to the next '&' is copied as it stands.
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, amp - i);
        i = amp + 1;
        if (i < text.size() && text[i] == u'#') {
            const bool hex = i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X');
            const int base = hex ? 16 : 10;
            qsizetype j = i + (hex ? 2 : 1);
            const qsizetype digits = j;
            char32_t value = 0;
            // At most 8 digits are read, so the value fits char32_t; any further digits stay as
            // text.
            for (int digit; j < text.size() && j - digits < 8 && (digit = digitValue(text[j], base)) >= 0; ++j)
                value = value * char32_t(base) + char32_t(digit);
            // When "&#" has no digits, only the '&' is written and the scan resumes after it, so
            // "#..." appears as text.
            if (j == digits) {
                out += u'&';
                continue;
            }
            // The ';' is optional for numeric references, so "&#65x" gives "Ax".
            if (j < text.size() && text[j] == u';')
                ++j;
            // Zero, values beyond U+10FFFF and surrogate values become U+FFFD. For example,
            // "&#xD800;" becomes the replacement character.
            if (value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
                value = 0xfffd;
            out += QString::fromUcs4(&value, 1);
            i = j;
            continue;
        }
        qsizetype j = i;
        // A candidate name is at most 9 letters or digits long.
        while (j < text.size() && j - i <= 8 && isAsciiAlnum(text[j]))
            ++j;
        // A name counts only when ';' follows it directly, so "&amp" without a semicolon stays as
        // written.
        const char16_t named = j < text.size() && text[j] == u';' ? namedCharacter(text.mid(i, j - i)) : 0;
        if (named) {
            out += QChar(named);
            i = j + 1;
        } else {
            // Only the '&' is written here, and the name that followed is copied as plain text on
            // the next pass.
            out += u'&';
        }
    }
    return out;
}

// The safe text being written: the elements open in it (lists and their
// items, then a paragraph or heading, then bold, then italic), within the
// bound on its size.
class Writer {
public:
    // The order of El matters: isHeading tests a range, H1 plus level minus one gives a heading,
    // and name() indexes its table by value.
    enum class El { Ul, Ol, Li, P, H1, H2, H3, H4, H5, H6, B, I, None };

    bool Full() const { return m_full; }

    // Text of the page, inside the block open or a new one; blanks alone
    // open no block.
    void Text(QStringView text)
    {
        // Outside a block, text of blanks alone is dropped, so white space between tags opens no
        // empty paragraph.
        if (!blockOpen()) {
            bool blank = true;
            for (QChar c : text)
                blank = blank && (isBlank(c) || c == QChar::Nbsp);
            if (blank)
                return;
        }
        ensureBlock();
        syncEmphasis();
        for (qsizetype i = 0; i < text.size() && !m_full; ++i) {
            const QChar c = text[i];
            // '&', '<' and '>' are escaped, a surrogate pair is copied whole, and a lone surrogate
            // becomes U+FFFD.
            if (c == u'&')
                write(u"&amp;");
            else if (c == u'<')
                write(u"&lt;");
            else if (c == u'>')
                write(u"&gt;");
            else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                write(text.mid(i++, 2));
            else if (c.isSurrogate())
                write(u"\ufffd");
            else
                write(QStringView(&c, 1));
        }
        // Boundary reads this to decide whether a list item needs a line break.
        m_blockHasText = true;
    }

    void LineBreak()
    {
        ensureBlock();
        syncEmphasis();
        write(u"<br>");
    }

    // Ends the paragraph or heading; inside a list item, a line break.
    void Boundary()
    {
        // A list item stays open: before it holds text a boundary there is
        // nothing, and bold and italic go on.
        if (inItem() && !m_blockHasText)
            return;
        closeBlock();
        // After text inside a list item, a boundary becomes a single line break, so "<li>a<p>b"
        // gives "<li>a<br>b". Clearing the flag keeps repeated boundaries from adding more breaks.
        if (top() == El::Li && m_blockHasText) {
            write(u"<br>");
            m_blockHasText = false;
        }
    }

    void Heading(int level, bool open)
    {
        Boundary();
        // A heading level is kept only outside lists; inside a list the text stays as item text. A
        // closing heading tag sets the level to 0.
        m_heading = open && m_lists == 0 ? level : 0;
    }

    void List(bool ordered, bool open)
    {
        if (!open)
            return closeList();
        // A list deeper than kept changes nothing: its items join the deepest list.
        if (m_lists >= kMaxDepth) {
            // The count lets closeList and Item ignore the end tags that belong to skipped lists.
            ++m_skippedLists;
            return;
        }
        closeBlock();
        m_heading = 0;
        // A list directly inside a list is wrapped in an li, since the writer's lists hold only
        // items.
        if (top() == El::Ul || top() == El::Ol)
            push(El::Li);
        push(ordered ? El::Ol : El::Ul);
    }

    void Item(bool open)
    {
        // Outside any list, an li only ends the current block.
        if (m_lists == 0)
            return Boundary();
        // While deeper lists are skipped, their closing li tags leave the deepest kept item open.
        if (!open && m_skippedLists > 0)
            return;
        // This pops the item, its block and any emphasis, down to the list.
        while (top() != El::Ul && top() != El::Ol)
            pop();
        if (open)
            push(El::Li);
    }

    // The counter tracks nesting, and an unmatched close leaves it at zero. The change reaches the
    // output only when syncEmphasis runs before the next text or break.
    void Emphasis(int& count, bool open)
    {
        if (open)
            ++count;
        else if (count > 0)
            --count;
    }

    // These are public so that Reader can pass them to Emphasis.
    int bold = 0;
    int italic = 0;

    QString Finish()
    {
        // pop writes past the size bound, which is why kReserve is kept free for these closing
        // tags.
        while (!m_open.isEmpty())
            pop();
        return std::move(m_out);
    }

private:
    // Room kept for closing every element that can be open.
    static constexpr qsizetype kReserve = 16 * 5;

    // This relies on H1 to H6 being consecutive in El.
    static bool isHeading(El e) { return e >= El::H1 && e <= El::H6; }
    El top() const { return m_open.isEmpty() ? El::None : m_open.last(); }
    // Whether text may go where the writer is: in a list item, a paragraph
    // or a heading (bold and italic lie only above these).
    bool blockOpen() const
    {
        // The scan passes over bold and italic and decides by the first other element beneath
        // them.
        for (qsizetype n = m_open.size(); n > 0; --n) {
            const El e = m_open[n - 1];
            if (e != El::B && e != El::I)
                return e == El::Li || e == El::P || isHeading(e);
        }
        return false;
    }

    static QStringView name(El e)
    {
        static const std::array<QStringView, 12> kNames{u"ul", u"ol", u"li", u"p",  u"h1", u"h2",
                                                        u"h3", u"h4", u"h5", u"h6", u"b",  u"i"};
        // El::None is never pushed, so it is never looked up here.
        return kNames[size_t(e)];
    }

    void write(QStringView s)
    {
        // Once the writer is full, every later write is refused, so the output never resumes after
        // a gap. For example, with 32,700 characters written, "x" is refused because 32,700 + 1 +
        // 80 exceeds 32,768.
        if (m_full || m_out.size() + s.size() + kReserve > kMaxHtml) {
            m_full = true;
            return;
        }
        m_out += s;
    }

    void push(El e)
    {
        const bool block = e == El::Li || e == El::P || isHeading(e);
        // Reaching kMaxBlocks ends the text just as running out of size does.
        if (block && m_blocks == kMaxBlocks)
            m_full = true;
        if (m_full)
            return;
        // If the opening tag does not fit, the element is not recorded, so no closing tag is
        // written for it.
        write(QString(u'<' + name(e).toString() + u'>'));
        if (m_full)
            return;
        m_open.append(e);
        if (e == El::Ul || e == El::Ol)
            ++m_lists;
        if (block) {
            ++m_blocks;
            m_blockHasText = false;
        }
    }

    // Closing is never refused: kReserve keeps room for it.
    void pop()
    {
        const El e = m_open.last();
        m_open.removeLast();
        // This appends directly rather than through write, so closing is never refused.
        m_out += u"</";
        m_out += name(e);
        m_out += u'>';
        if (e == El::Ul || e == El::Ol)
            --m_lists;
    }

    void ensureBlock()
    {
        if (blockOpen())
            return;
        // Bare text in a list gets an li; otherwise it gets a paragraph, or the heading set by
        // Heading. For example, m_heading 2 gives El::H2.
        if (top() == El::Ul || top() == El::Ol)
            push(El::Li);
        else
            push(m_heading ? El(int(El::H1) + m_heading - 1) : El::P);
    }

    // True when a list item is open beneath any bold and italic.
    bool inItem() const
    {
        qsizetype k = m_open.size();
        while (k > 0 && (m_open[k - 1] == El::B || m_open[k - 1] == El::I))
            --k;
        return k > 0 && m_open[k - 1] == El::Li;
    }

    void closeEmphasis()
    {
        while (top() == El::B || top() == El::I)
            pop();
    }

    // Closes bold, italic and the paragraph or heading open; a list item stays open.
    void closeBlock()
    {
        closeEmphasis();
        // A list item is left open, which lets text after a paragraph continue inside the same
        // item.
        if (top() == El::P || isHeading(top()))
            pop();
    }

    // Opens or closes bold and italic as the page's text asks.
    void syncEmphasis()
    {
        // The wanted state comes from the counters, and the state in force comes from the top of
        // the stack. Bold is always opened beneath italic.
        const bool wantBold = bold > 0, wantItalic = italic > 0;
        const bool hasItalic = top() == El::I;
        // When italic is on top, bold can only sit directly beneath it.
        const bool hasBold = top() == El::B || (hasItalic && m_open[m_open.size() - 2] == El::B);
        if (hasItalic && (!wantItalic || hasBold != wantBold))
            pop();
        if (hasBold && !wantBold)
            pop();
        if (wantBold && top() != El::B && top() != El::I)
            push(El::B);
        if (wantItalic && top() != El::I)
            push(El::I);
    }

    void closeList()
    {
        // The end tags of skipped lists are consumed first, one for each skipped list.
        if (m_skippedLists > 0) {
            --m_skippedLists;
            return;
        }
        // A stray list end tag outside every list only ends the block.
        if (m_lists == 0)
            return Boundary();
        while (top() != El::Ul && top() != El::Ol)
            pop();
        pop();
    }

    // These are the characters written so far, within kMaxHtml.
    QString m_out;
    bool m_full = false;
    // These are the open elements, bottom first.
    QVarLengthArray<El, 16> m_open;
    int m_lists = 0;
    int m_skippedLists = 0;
    // The heading level for the next block, with 0 meaning a paragraph.
    int m_heading = 0;
    // The number of blocks opened over the whole text; it never decreases.
    int m_blocks = 0;
    bool m_blockHasText = false;
};

// Reads the page's elements and text into the writer.
class Reader {
public:
    // Only the first kMaxInput characters are ever looked at.
    explicit Reader(QStringView page) : m_page(page.left(kMaxInput)) {}

    QString Read()
    {
        // Reading stops once the writer is full, because nothing further could be written.
        while (m_pos < m_page.size() && !m_writer.Full()) {
            const qsizetype lt = m_page.indexOf(u'<', m_pos);
            const qsizetype textEnd = lt < 0 ? m_page.size() : lt;
            // Character references are decoded here, and the writer escapes the result again.
            if (textEnd > m_pos)
                m_writer.Text(decode(m_page.mid(m_pos, textEnd - m_pos)));
            m_pos = textEnd;
            // When a tag runs to the end of the page, the rest of the page is dropped.
            if (lt >= 0 && !markup())
                break;
        }
        return m_writer.Finish();
    }

private:
    // The markup at m_pos, a "<"; false when the page ends inside it.
    bool markup()
    {
        const QStringView rest = m_page.mid(m_pos);
        // A comment is skipped through "-->", and its text is never shown.
        if (rest.startsWith(u"<!--"))
            return skipPast(u"-->", 4);
        // Declarations and processing instructions are skipped through the next '>'.
        if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?'))
            return skipPast(u">", 2);
        const bool closing = rest.size() > 2 && rest[1] == u'/' && isAsciiLetter(rest[2]);
        // A '<' that starts no tag, as in "a < b", is shown as text.
        if (!closing && !(rest.size() > 1 && isAsciiLetter(rest[1]))) {
            m_writer.Text(u"<");
            ++m_pos;
            return true;
        }
        qsizetype i = m_pos + (closing ? 2 : 1);
        const qsizetype nameStart = i;
        while (i < m_page.size() && (isAsciiAlnum(m_page[i]) || m_page[i] == u'-' || m_page[i] == u':'))
            ++i;
        // The name is lowercased so that roleOf matches "P" and "STRONG".
        const QString name = m_page.mid(nameStart, i - nameStart).toString().toLower();
        QString alt;
        // The alt value is collected only for img.
        if (!attributes(i, name == u"img" ? &alt : nullptr))
            return false;
        element(name, !closing, alt);
        // The content of a dropped element is skipped up to a case-insensitive "</name", even when
        // it holds tags. m_pos stays on that end tag, so the end tag is read as ordinary markup on
        // the next pass.
        if (!closing && roleOf(name) == Role::Dropped) {
            // Its text runs to its end tag.
            const qsizetype end = m_page.indexOf(QString(QStringLiteral("</") + name), m_pos, Qt::CaseInsensitive);
            if (end < 0)
                return false;
            m_pos = end;
        }
        return true;
    }

    // Moves past the next marker after skip characters; false when there is none.
    bool skipPast(QStringView marker, qsizetype skip)
    {
        // The search starts after the opening, so the dashes of "<!--" cannot close the comment,
        // and "<!-->" is not ended by its own characters.
        const qsizetype end = m_page.indexOf(marker, m_pos + skip);
        if (end < 0)
            return false;
        m_pos = end + marker.size();
        return true;
    }

    // The attributes from i to the tag's ">", past which m_pos then lies; the
    // value of alt when asked. False when the page ends first.
    bool attributes(qsizetype i, QString* alt)
    {
        const QStringView p = m_page;
        while (i < p.size()) {
            if (p[i] == u'>') {
                m_pos = i + 1;
                return true;
            }
            // Blanks and '/' are skipped, so "<br/>" reads the same as "<br>".
            if (isBlank(p[i]) || p[i] == u'/') {
                ++i;
                continue;
            }
            const qsizetype nameStart = i;
            while (i < p.size() && !isBlank(p[i]) && p[i] != u'=' && p[i] != u'>' && p[i] != u'/')
                ++i;
            const QStringView name = p.mid(nameStart, i - nameStart);
            while (i < p.size() && isBlank(p[i]))
                ++i;
            // An attribute without '=' takes no value.
            if (i >= p.size() || p[i] != u'=')
                continue;
            ++i;
            while (i < p.size() && isBlank(p[i]))
                ++i;
            if (i >= p.size())
                return false;
            qsizetype valueStart = i, valueEnd;
            if (p[i] == u'"' || p[i] == u'\'') {
                valueStart = i + 1;
                // A quoted value runs to the same quote character and may contain '>'.
                valueEnd = p.indexOf(p[i], valueStart);
                if (valueEnd < 0)
                    return false;
                i = valueEnd + 1;
            } else {
                // An unquoted value ends at a blank or at '>'.
                while (i < p.size() && !isBlank(p[i]) && p[i] != u'>')
                    ++i;
                valueEnd = i;
            }
            // The attribute name is matched case-insensitively, and a later alt replaces an
            // earlier one.
            if (alt && name.compare(u"alt", Qt::CaseInsensitive) == 0)
                *alt = decode(p.mid(valueStart, valueEnd - valueStart));
        }
        // The page ended before the tag's '>'.
        return false;
    }

    void element(const QString& name, bool open, const QString& alt)
    {
        switch (roleOf(name)) {
        case Role::None:
        case Role::Dropped: break;
        case Role::Block: m_writer.Boundary(); break;
        // The level comes from the second character, so "h3" gives 3.
        case Role::Heading: m_writer.Heading(name[1].unicode() - u'0', open); break;
        case Role::List: m_writer.List(false, open); break;
        case Role::OrderedList: m_writer.List(true, open); break;
        case Role::Item: m_writer.Item(open); break;
        case Role::Bold: m_writer.Emphasis(m_writer.bold, open); break;
        case Role::Italic: m_writer.Emphasis(m_writer.italic, open); break;
        case Role::Break:
            if (open)
                m_writer.LineBreak();
            break;
        case Role::Cell:
            // A space keeps neighbouring cells apart. Each tr is a Block, so each row becomes its
            // own paragraph.
            if (open)
                m_writer.Text(u" ");
            break;
        case Role::Image:
            // The alternative text stands in for the picture, as ordinary text.
            if (open && !alt.isEmpty())
                m_writer.Text(alt);
            break;
        }
    }

    QStringView m_page;
    qsizetype m_pos = 0;
    Writer m_writer;
};

} // namespace

QString SafeHtml(QStringView page) { return Reader(page).Read(); }

QString SafePlainText(QStringView page)
{
    QStringView kept = page.left(kMaxHtml);
    // A cut at kMaxHtml can fall between the two halves of a surrogate pair, so a final high
    // surrogate is dropped.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept.toString();
}

} // namespace ReleaseNotes
