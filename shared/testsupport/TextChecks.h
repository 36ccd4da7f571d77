#pragma once
// What every program's texts test checks of its language routine, whatever
// text a change adds: each text of the module's texts structs has its row,
// no row's text is empty in a language, and the routine replaces every
// caption a program's forms and menu bar give. Each check returns what it
// found wrong, one line a text, named.
#include "core/TextTable.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

class QMenuBar;
class QWidget;

namespace TextChecks {

// The texts of each struct of Texts (bases of State that hold QStrings
// alone, such as ListModule::Texts) that no row of rows sets, each named by
// the nearest row declared before it; rows that set one text twice; rows
// that set a QString outside those structs.
template <class State, class... Texts>
QStringList WithoutRow(std::span<const TextRow<State>> rows);

// The rows whose text state holds empty (a language routine has just applied
// them), other than those of emptyByDesign; named by their keys.
template <class State>
QStringList EmptyRows(const State& state, std::span<const TextRow<State>> rows,
                      std::type_identity_t<std::initializer_list<QString State::*>> emptyByDesign = {});

// What the language routine leaves of the captions the forms of a program
// (the ".ui" files of formsFolder) give their controls: a window's title, a
// group's title, a tool tip, a label's or button's text; not a field's text,
// which is what is typed, nor a text without a letter ("0", "19,5"), which
// stands for a value. Each is marked on its live control in windows (where
// each form's window must be); then ApplyLangage(langage); then each caption
// still marked is named with its design text, and each set empty is named,
// as each button or group left without a caption or a picture. The captions
// of exempt ("Window.Control property"), each left for a reason the test
// gives, must stay marked; a name of exempt that names no caption is named.
QStringList LeftByTheRoutine(const QString& formsFolder, const QList<QWidget*>& windows, const QStringList& exempt,
                             int langage);

// What the language routine leaves of the captions of the items of a
// program's menu bar (its menus too), by item name: each captioned item is
// marked; then ApplyLangage(langage); then each item still marked is named
// with its design caption, and each set empty is named. The items of exempt,
// each left for a reason the test gives, must stay marked; a name of exempt
// that names no captioned item is named.
QStringList MenuCaptionsLeft(const QMenuBar& bar, const QStringList& exempt, int langage);

// The items of the library's menus whose captions no language routine
// sets: the recent files' entries, which show a file's name, and Quit and the
// five standard edit items, which keep their design captions in every
// language.
QStringList LibraryMenuCaptionsLeft();

// What find finds in each language, each line begun with the language's
// name.
QStringList InEveryLangage(const std::function<QStringList(int langage)>& find);

// Warns of each line found, for the test's log; true when there is none.
bool NoneFound(const QStringList& found);

// How WithoutRow walks one struct: the name of a text by its place,
// "<struct>: text <n> of <count>" and the row declared nearest before it
// (after it when none is before), and the walk.
QString TextPlace(const QString& structName, size_t slot, size_t count, const std::vector<const char*>& keys);

template <class State, class Texts>
void walkTexts(std::span<const TextRow<State>> rows, QStringList& found, std::vector<bool>& matched)
{
    static_assert(sizeof(Texts) % sizeof(QString) == 0, "a texts struct holds QStrings alone");
    const State state{};
    const char* const first = reinterpret_cast<const char*>(&static_cast<const Texts&>(state));
    const size_t count = sizeof(Texts) / sizeof(QString);
    const QString name = QString::fromUtf8(QMetaType::fromType<Texts>().name());
    std::vector<const char*> keys(count, nullptr);
    for (size_t r = 0; r < rows.size(); ++r) {
        const char* at = reinterpret_cast<const char*>(&(state.*rows[r].field));
        if (at < first || at >= first + sizeof(Texts))
            continue;
        matched[r] = true;
        const size_t slot = size_t(at - first) / sizeof(QString);
        if (keys[slot])
            found << QStringLiteral("rows \"%1\" and \"%2\" set one text").arg(keys[slot], rows[r].key);
        keys[slot] = rows[r].key;
    }
    for (size_t slot = 0; slot < count; ++slot)
        if (!keys[slot])
            found << TextPlace(name, slot, count, keys) + QStringLiteral(" has no row");
}

template <class State, class... Texts>
QStringList WithoutRow(std::span<const TextRow<State>> rows)
{
    QStringList found;
    std::vector<bool> matched(rows.size(), false);
    (walkTexts<State, Texts>(rows, found, matched), ...);
    for (size_t r = 0; r < rows.size(); ++r)
        if (!matched[r])
            found << QStringLiteral("row \"%1\" sets a text outside the texts structs").arg(rows[r].key);
    return found;
}

template <class State>
QStringList EmptyRows(const State& state, std::span<const TextRow<State>> rows,
                      std::type_identity_t<std::initializer_list<QString State::*>> emptyByDesign)
{
    QStringList found;
    for (const TextRow<State>& row : rows)
        if ((state.*row.field).isEmpty()
            && std::find(emptyByDesign.begin(), emptyByDesign.end(), row.field) == emptyByDesign.end())
            found << QStringLiteral("row \"%1\" is empty").arg(row.key);
    return found;
}

} // namespace TextChecks
