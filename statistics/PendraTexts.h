#pragma once
// What the statistics program's language routine differs by: its product
// name and its about text.
#include "core/SabirBasic.h"

namespace statistics {

namespace PendraTexts {
const SabirBasic::LanguageVariant& Variant();
} // namespace PendraTexts

} // namespace statistics
