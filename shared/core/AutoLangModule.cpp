#include "core/AutoLangModule.h"

#include "core/ClassLib.h"
#include "core/SabirBasic.h"

#include <QLocale>

namespace AutoLangModule {

namespace {
// The localization data of the automatic language: one value per system language.
struct LocaleValue {
    QLocale::Language language;
    const char* value;
};
constexpr LocaleValue kAutoLangageValues[] = {
    {QLocale::English, "0"},
    {QLocale::French, "1"},
    {QLocale::German, "2"},
};
static_assert(std::size(kAutoLangageValues) == Langages::Count, "a system language for each language");
constexpr char kAutoLangageDefault[] = "0";
} // namespace

QString kAutoLangage()
{
    const QLocale::Language system = QLocale().language();
    for (const LocaleValue& v : kAutoLangageValues)
        if (v.language == system)
            return QString::fromLatin1(v.value);
    return QString::fromLatin1(kAutoLangageDefault);
}

qint32 GetAutomaticLangage()
{
    state().AutoLangage = ClassLib::ToInt32(ClassLib::Val(kAutoLangage()));
    state().Automatic = true;
    return state().AutoLangage;
}

void ChooseRow(int row)
{
    state().Automatic = row == 0;
    SabirBasic::state().Langage = row == 0 ? ClassLib::ToInt32(ClassLib::Val(kAutoLangage())) : row - 1;
}

Choice Current() { return {SabirBasic::state().Langage, state().Automatic}; }

void PutBack(const Choice& choice)
{
    state().Automatic = choice.automatic;
    SabirBasic::state().Langage = choice.langage;
    SabirBasic::SetLangage();
}

} // namespace AutoLangModule
