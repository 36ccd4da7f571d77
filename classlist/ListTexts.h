#pragma once
// What the class-list program changes of the shared language routine: its
// values of shared texts (the about text, ...), its menu captions and its
// wording of shared texts in one language. Its module's and windows' texts
// are SetListLangage's.
#include "core/SabirBasic.h"

namespace classlist {

namespace ListTexts {
// What the class-list program's language routine differs by.
const SabirBasic::LanguageVariant& Variant();
} // namespace ListTexts

} // namespace classlist
