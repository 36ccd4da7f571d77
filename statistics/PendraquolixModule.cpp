#include "PendraquolixModule.h"

#include "App.h"
#include "CryptModule.h"
#include "ListReading.h"
#include "MW.h"
#include "PendraTexts.h"
#include "Pictures.h"
#include "ProgramModule.h"
#include "SetLangagePendra.h"

#include <QCoreApplication>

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
    QString ExecutableFile() const override { return QCoreApplication::applicationFilePath(); }
    // The splash backdrop and the tool palette's picture come with the program's shell.
    QString PictureFile(ProgramPicture picture) const override
    {
        return picture == ProgramPicture::Icon128 ? Pictures::Path(QStringLiteral("Icon128")) : QString();
    }
    std::optional<SplashLayout> OwnSplashLayout() const override { return std::nullopt; }
    void ShowMainWindow() override { MW::Instance().show(); }
    // The network data of the about box come with the program's shell.
    void GetNetworkInterface() override {}
    QString IPAdress() const override { return QString(); }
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
