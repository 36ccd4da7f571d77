#pragma once
// What the exercise program's language routine differs by.
#include "SabirBasic.h"

namespace QuimbalTexts {
const SabirBasic::LanguageVariant& Variant();
} // namespace QuimbalTexts
