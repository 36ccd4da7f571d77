#include "classlist/AListModule.h"

#include "classlist/App.h"
#include "core/CryptModule.h"
#include "classlist/ListTexts.h"
#include "classlist/MW.h"
#include "classlist/Pictures.h"
#include "core/ProgramModule.h"
#include "classlist/Quit.h"
#include "classlist/SetListLangage.h"

namespace classlist {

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
    ProgramVersion Version() const override
    {
        return {PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR, PROGRAM_VERSION_REVISION, PROGRAM_BUILD};
    }
    QString PictureFile(ProgramPicture picture) const override
    {
        switch (picture) {
        case ProgramPicture::Icon128: return Pictures::Path(QStringLiteral("Icon128"));
        case ProgramPicture::ADog: return Pictures::Path(QStringLiteral("ADog"));
        case ProgramPicture::FileNew32x32: return Pictures::Path(QStringLiteral("FileNew32x32"));
        }
        return QString();
    }
    // The shared splash layout.
    std::optional<SplashLayout> OwnSplashLayout() const override { return std::nullopt; }
    void ShowMainWindow() override { MW::Instance().show(); }
    void GetNetworkInterface() override { App::GetNetworkInterface(); }
    QString IPAdress() const override { return App::state().Network.IPAdress; }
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

} // namespace classlist
