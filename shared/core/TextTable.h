#pragma once
// Localized texts as data: one row per text, its English, French and German
// forms side by side. A program may replace single texts of a shared table
// through overrides named by the row's key.
#include <QString>
#include <array>
#include <span>

// Language index: 0 English, 1 French, 2 German; any other value sets no text.
inline bool IsKnownLangage(int langage) { return langage >= 0 && langage <= 2; }

struct TextOverride {
    const char* key;
    int langage;
    const char* text;
};

template <class State>
struct TextRow {
    const char* key;
    QString State::*field;
    std::array<const char*, 3> texts;
};

// The text of a row for langage, or the override a program gives for it.
inline QString LocalizedText(const char* key, const std::array<const char*, 3>& texts, int langage,
                             std::span<const TextOverride> overrides)
{
    for (const TextOverride& o : overrides)
        if (o.langage == langage && qstrcmp(o.key, key) == 0)
            return QString::fromUtf8(o.text);
    return QString::fromUtf8(texts[size_t(langage)]);
}

// Sets every field of rows for langage; an unknown langage changes nothing.
template <class State>
void ApplyTexts(State& state, std::span<const TextRow<State>> rows, int langage,
                std::span<const TextOverride> overrides = {})
{
    if (!IsKnownLangage(langage))
        return;
    for (const TextRow<State>& row : rows)
        state.*row.field = LocalizedText(row.key, row.texts, langage, overrides);
}
