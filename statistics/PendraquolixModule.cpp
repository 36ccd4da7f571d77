#include "PendraquolixModule.h"

#include "App.h"
#include "CryptModule.h"
#include "ListReading.h"
#include "PendraTexts.h"
#include "ProgramModule.h"
#include "SetLangagePendra.h"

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
