#include "classlist/NameFormat.h"

#include "classlist/AListModule.h"

#include "core/ProgramModule.h"
#include "core/TextEncoding.h"

#include <QChar>
#include <QList>

namespace classlist {

namespace AListModule {

namespace {

using CodePoints = QList<uint>;

// A case change of c, unless its result has no byte in the stored encoding:
// the letter then stays as it was, so that a formatted name is stored as shown
// (the micro sign's capital, Greek capital mu, is not a Mac Roman character).
uint storable(uint c, char32_t changed) { return changed == c || StoredEncoding().Holds(changed) ? changed : c; }

// Upper or lower case of one character, always one character: a letter whose
// upper case is several characters keeps its single-character mapping, so
// nothing is ever inserted into a name.
uint upper(uint c) { return storable(c, QChar::toUpper(char32_t(c))); }

uint lower(uint c) { return storable(c, QChar::toLower(char32_t(c))); }

// Title case between two apostrophes: words are separated by spaces; the
// first character of each word goes to upper case, every other letter to
// lower case.
void titleCase(CodePoints& text, qsizetype from, qsizetype to)
{
    bool wordStart = true;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == ' ') {
            wordStart = true;
            continue;
        }
        text[i] = wordStart ? upper(text[i]) : lower(text[i]);
        wordStart = false;
    }
}

} // namespace

QString FormatField(const QString& text)
{
    if (!state().FormattedNames)
        return text;

    CodePoints chars = text.toUcs4();
    // Each part between apostrophes is titled on its own, so the letter after
    // an apostrophe starts a part.
    qsizetype partStart = 0;
    for (qsizetype i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i] == '\'') {
            titleCase(chars, partStart, i);
            partStart = i + 1;
        }
    }
    // The character after each hyphen, in place.
    for (qsizetype i = 0; i + 1 < chars.size(); ++i) {
        if (chars[i] == '-')
            chars[i + 1] = upper(chars[i + 1]);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

} // namespace AListModule

} // namespace classlist
