#include "widgets/LanguagePopup.h"

#include "core/SabirBasic.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace AutoLangModule {

namespace {

// The name of each language, by language index.
constexpr QString SabirBasic::State::*kLangageNames[] = {
    &SabirBasic::State::EnglishLangage, &SabirBasic::State::FrenchLangage, &SabirBasic::State::GermanLangage};
static_assert(std::size(kLangageNames) == Langages::Count, "a name for each language");

} // namespace

void SetPrefsLangage(QComboBox& popup)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QSignalBlocker quiet(popup);
    popup.clear();
    popup.addItem(t.AutomaticLangage);
    for (QString SabirBasic::State::*name : kLangageNames)
        popup.addItem(t.*name);
    // An unknown language index (a damaged preferences file) selects no row.
    const int langage = SabirBasic::state().Langage;
    popup.setCurrentIndex(state().Automatic ? 0 : IsKnownLangage(langage) ? langage + 1 : -1);
}

} // namespace AutoLangModule
