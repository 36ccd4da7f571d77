#pragma once
#include "core/TextTable.h"
#include "statistics/PendraquolixModule.h"

#include <span>

namespace statistics {

// The statistics program's language routine: its module's texts, the column
// help, the level names and the texts of the main and review windows in
// English, French and German.
namespace PendraquolixModule {

// For a SabirBasic language that Langages knows, the module's texts and the
// windows' texts (creating any window not made yet); any other index sets
// none. In every case, then, the OK captions of the review window and the
// preferences dialog, the latter's Cancel and update check box captions, the
// centring of the results table's columns and its headings are applied from
// the current texts.
void SetLangagePendra();

// The rows of the module's texts (ListModule::Texts and Texts) that
// SetLangagePendra applies; the column help and level names have tables of
// their own.
std::span<const TextRow<State>> TextRows();

} // namespace PendraquolixModule

} // namespace statistics
