#include "AListModule.h"

#include "App.h"
#include "CryptModule.h"
#include "ListTexts.h"
#include "ProgramModule.h"
#include "Quit.h"
#include "SetListLangage.h"

namespace AListModule {

namespace {

class ClassListProgram : public ProgramModule {
public:
    const TextEncoding* TE() const override { return state().TE; }
    QString StrError() const override { return state().StrError; }
    QString StrForfile() const override { return state().StrForfile; }
    void SetProgramLangage() override { SetListLangage(); }
    const SabirBasic::LanguageVariant& Variant() const override { return ListTexts::Variant(); }
    void ReadThisFile(const QString& path) override { App::ReadThisFile(path); }
    bool WritePreferences() override { return App::WritePreferences(); }
};

} // namespace

ProgramModule& Module()
{
    static ClassListProgram module;
    return module;
}

void SetPassWord(const QString& password)
{
    CryptModule::SetPassWord(password, state().CryptageActif);
}

void DoUpdate()
{
    App::UpdateTools();
}

} // namespace AListModule
