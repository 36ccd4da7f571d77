#pragma once
// Localized texts as data: one row per text, its English, French and German
// forms side by side. A program may replace single texts of a shared table
// through overrides named by the row's key.
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

// The interface languages by their index (SabirBasic's Langage); Count last.
namespace Langages {
enum Index : int { English, French, German, Count };
} // namespace Langages

// Any other value sets no text.
inline bool IsKnownLangage(int langage) { return langage >= 0 && langage < Langages::Count; }

// A text in each language, one named member per language: a row that leaves
// one out fails to build (-Werror=missing-field-initializers), and so does
// every row when a language is added.
struct LangageTexts {
    const char* english;
    const char* french;
    const char* german;

    // The text in a known langage.
    constexpr const char* operator[](std::size_t langage) const;
};

// The member of each language, by language index.
inline constexpr std::array<const char * LangageTexts::*, Langages::Count> kLangageMembers{
    &LangageTexts::english, &LangageTexts::french, &LangageTexts::german};
static_assert(sizeof(LangageTexts) == Langages::Count * sizeof(const char*), "one member per language");
static_assert(std::ranges::find(kLangageMembers, nullptr) == kLangageMembers.end(), "each language's member named");

constexpr const char* LangageTexts::operator[](std::size_t langage) const { return this->*kLangageMembers[langage]; }

struct TextOverride {
    const char* key;
    int langage;
    const char* text;
};

template <class State>
struct TextRow {
    const char* key;
    QString State::*field;
    LangageTexts texts;
};

// The text of a row for langage, or the override a program gives for it.
inline QString LocalizedText(const char* key, const LangageTexts& texts, int langage,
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
