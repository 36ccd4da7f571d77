#pragma once
// The automatic language (the system's) and the language popup of the
// preferences dialogs.
#include "ModuleState.h"

#include <QString>

class QComboBox;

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

// Refills popup with the automatic row and the three languages, in the
// current language, and selects the current choice without signalling it.
void SetPrefsLangage(QComboBox& popup);

} // namespace AutoLangModule
