#pragma once
// The language popup of the preferences dialogs.
#include "core/AutoLangModule.h"

class QComboBox;

namespace AutoLangModule {

// Refills popup with the automatic row and every language, in the
// current language, and selects the current choice without signalling it.
void SetPrefsLangage(QComboBox& popup);

} // namespace AutoLangModule
