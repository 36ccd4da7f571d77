/*
 * Refuses texts that Mac Roman cannot encode, showing a caution message that quotes each missing
 * letter in guillemets.
 */
#include "classlist/Storable.h"

#include "classlist/AListModule.h"
#include "core/SabirBasic.h"
#include "core/TextEncoding.h"
#include "widgets/MessageBox.h"

namespace classlist {

namespace AListModule {

QString UnstorableLetters(const QStringList& texts) { return TextEncoding::macRoman().missing(texts.join(QString())); }

bool AcceptStorable(const QStringList& texts)
{
    const QString letters = UnstorableLetters(texts);
    if (letters.isEmpty())
        return true;
    QStringList named;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // A high surrogate is taken together with the unit after it, so an emoji is quoted whole
        // rather than split; a lone surrogate at the end is quoted alone.
        const qsizetype length = letters[i].isHighSurrogate() && i + 1 < letters.size() ? 2 : 1;
        named << QStringLiteral("«%1»").arg(letters.mid(i, length));
        i += length - 1;
    }
    MsgBox(state().StrUnstorableLetters + named.join(QStringLiteral(" ")), MessageBoxes::kCautionOk,
           SabirBasic::state().Warning + QStringLiteral("!"));
    return false;
}

} // namespace AListModule

} // namespace classlist
