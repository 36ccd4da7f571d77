#pragma once
// The class-list program's texts: its variant of the shared language routine
// and the texts of its list module, commands and dialogs.
#include "core/SabirBasic.h"

namespace classlist {

namespace ListTexts {
// What the class-list program's language routine differs by.
const SabirBasic::LanguageVariant& Variant();
} // namespace ListTexts

} // namespace classlist
