#include "PendraTexts.h"

namespace PendraTexts {

const SabirBasic::LanguageVariant& Variant()
{
    using R = SabirBasic::LanguageRoutine;
    // The menu captions and the program's own shared texts come with its menu
    // bar. The recent files' routine runs before the program's.
    static const SabirBasic::LanguageVariant variant{
        "Pendraquolix", {}, {}, {}, {R::Update, R::Recents, R::Program, R::Crypt, R::PswDlg}};
    return variant;
}

} // namespace PendraTexts
