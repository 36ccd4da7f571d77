#pragma once
// The automatic language (the system's). The language popup of the
// preferences dialogs is in LanguagePopup.h.
#include "core/ModuleState.h"

#include <QString>

namespace AutoLangModule {

struct State {
    bool Automatic = false;
    qint32 AutoLangage = 0;
};
inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The language index of the system's language as text: "0" English,
// "1" French, "2" German; English for any other language. Looked up anew on
// every call.
QString kAutoLangage();

// Takes the system's language: sets AutoLangage and Automatic, returns the index.
qint32 GetAutomaticLangage();

// The choice of row of a language popup: row 0 follows the system's
// language (Automatic), row i (1 to 3) is language i − 1. Sets
// SabirBasic's Langage; the caller applies it.
void ChooseRow(int row);

// The language in force and whether it follows the system's, as a
// preferences dialog finds them on opening.
struct Choice {
    qint32 langage = 0;
    bool automatic = false;
};
Choice Current();
// A cancelled preferences dialog: the language and its automatic choice as
// they were, the language applied to the whole program.
void PutBack(const Choice& choice);

} // namespace AutoLangModule
