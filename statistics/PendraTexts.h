#pragma once
// What the statistics program's language routine differs by.
#include "SabirBasic.h"

namespace PendraTexts {
const SabirBasic::LanguageVariant& Variant();
} // namespace PendraTexts
