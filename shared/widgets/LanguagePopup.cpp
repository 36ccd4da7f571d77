#include "LanguagePopup.h"

#include "SabirBasic.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace AutoLangModule {

void SetPrefsLangage(QComboBox& popup)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QSignalBlocker quiet(popup);
    popup.clear();
    popup.addItems({t.AutomaticLangage, t.EnglishLangage, t.FrenchLangage, t.GermanLangage});
    popup.setCurrentIndex(state().Automatic ? 0 : int(SabirBasic::state().Langage) + 1);
}

} // namespace AutoLangModule
