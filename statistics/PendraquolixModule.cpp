#include "statistics/PendraquolixModule.h"

#include "statistics/App.h"
#include "core/CryptModule.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "statistics/PendraTexts.h"
#include "statistics/Pictures.h"
#include "core/ProgramModule.h"
#include "statistics/SetLangagePendra.h"

namespace statistics {

namespace PendraquolixModule {

namespace {

class StatisticsProgram : public ProgramModule {
public:
    const TextEncoding* TE() const override { return state().TE; }
    QString StrError() const override { return state().StrError; }
    QString StrForfile() const override { return state().StrForfile; }
    void SetProgramLangage() override { SetLangagePendra(); }
    const SabirBasic::LanguageVariant& Variant() const override { return PendraTexts::Variant(); }
    void ReadThisFile(const QString& path) override { ListReading::ReadBinData(path); }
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
    std::optional<SplashLayout> OwnSplashLayout() const override { return std::nullopt; }
    void ShowMainWindow() override { MW::Instance().show(); }
    void GetNetworkInterface() override { App::GetNetworkInterface(); }
    QString IPAdress() const override { return App::state().Network.IPAdress; }
};

} // namespace

ProgramModule& Module()
{
    static StatisticsProgram module;
    return module;
}

void SetPassWord(const QString& password)
{
    CryptModule::SetPassWord(password, state().CryptageActif);
}

void PutRecordsToList()
{
    State& s = state();
    s.NbrRecords = qint32(s.MyRecord.size());
    s.LBStudents = PupilIndex::ByFirstName(s.MyRecord);
    DoUpdate();
}

void DoUpdate() {}

} // namespace PendraquolixModule

} // namespace statistics
