#pragma once
// What the exercise program's language routine differs by.
#include "core/SabirBasic.h"

namespace exercise {

namespace QuimbalTexts {
const SabirBasic::LanguageVariant& Variant();
} // namespace QuimbalTexts

} // namespace exercise
