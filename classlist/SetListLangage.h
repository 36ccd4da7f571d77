#pragma once
#include "classlist/AListModule.h"
#include "core/TextTable.h"

#include <span>

namespace classlist {

// The class-list program's texts for SabirBasic::Langage: its module's,
// its commands' and its dialogs'.
namespace AListModule {

void SetListLangage();

// The rows of the module's texts (ListModule::Texts and Texts) that
// SetListLangage applies.
std::span<const TextRow<State>> TextRows();

} // namespace AListModule

} // namespace classlist
