#include "QuimbalTexts.h"

namespace QuimbalTexts {

const SabirBasic::LanguageVariant& Variant()
{
    using R = SabirBasic::LanguageRoutine;
    // The menu captions and the program's own shared texts come with its menu bar.
    static const SabirBasic::LanguageVariant variant{
        "Quimbalestradon", {}, {}, {}, {R::Update, R::Program, R::Crypt, R::Recents, R::PswDlg}};
    return variant;
}

} // namespace QuimbalTexts
