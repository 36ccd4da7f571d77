#include "testsupport/TextChecks.h"

#include <array>

namespace TextChecks {

namespace {

constexpr std::array<const char*, Langages::Count> kLangageNames{"English", "French", "German"};

} // namespace

QStringList InLangage(int langage, const QStringList& found)
{
    const QString name = IsKnownLangage(langage) ? QString::fromLatin1(kLangageNames[size_t(langage)])
                                                 : QStringLiteral("language %1").arg(langage);
    QStringList named;
    for (const QString& line : found)
        named << name + QStringLiteral(": ") + line;
    return named;
}

bool NoneFound(const QStringList& found)
{
    for (const QString& line : found)
        qWarning("%s", qPrintable(line));
    return found.isEmpty();
}

QString TextPlace(const QString& structName, size_t slot, size_t count, const std::vector<const char*>& keys)
{
    QString place = QStringLiteral("%1: text %2 of %3").arg(structName).arg(slot + 1).arg(count);
    for (size_t before = slot; before-- > 0;)
        if (keys[before])
            return place + QStringLiteral(", declared after the one of row \"%1\",").arg(keys[before]);
    for (size_t after = slot + 1; after < count; ++after)
        if (keys[after])
            return place + QStringLiteral(", declared before the one of row \"%1\",").arg(keys[after]);
    return place;
}

} // namespace TextChecks
