#pragma once
#include "core/TextTable.h"
#include "exercise/QuimbalModule.h"

#include <span>

namespace exercise {

// The exercise program's language routines: its module's texts and the
// texts of its four windows (main window, result, identification and
// settings dialogs) in English, French and German.
namespace QuimbalModule {

// The program's part of the language routine: the settings dialog's OK and
// Cancel captions and language label, then SetLangageQuimbal.
void SetProgramLangage();

// For a SabirBasic language that Langages knows, the module's texts and the
// windows' texts (creating any window not made yet); any other index sets
// none. In every case, last, the main window's language label takes the
// settings dialog's, and the identification dialog's buttons the OK and
// Cancel words.
void SetLangageQuimbal();

// The rows of the module's texts (ListModule::Texts and Texts) that
// SetLangageQuimbal applies.
std::span<const TextRow<State>> TextRows();

} // namespace QuimbalModule

} // namespace exercise
