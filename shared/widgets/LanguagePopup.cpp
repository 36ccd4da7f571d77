#include "widgets/LanguagePopup.h"

#include "core/SabirBasic.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace AutoLangModule {

void SetPrefsLangage(QComboBox& popup)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QSignalBlocker quiet(popup);
    popup.clear();
    popup.addItems({t.AutomaticLangage, t.EnglishLangage, t.FrenchLangage, t.GermanLangage});
    // A language index outside 0 to 2 (a damaged preferences file) selects no row.
    const int langage = SabirBasic::state().Langage;
    popup.setCurrentIndex(state().Automatic ? 0 : IsKnownLangage(langage) ? langage + 1 : -1);
}

} // namespace AutoLangModule
