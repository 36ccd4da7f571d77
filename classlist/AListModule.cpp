#include "AListModule.h"

#include "App.h"
#include "ListTexts.h"
#include "ProgramModule.h"
#include "TextEncoding.h"

namespace AListModule {

namespace {

class ClassListProgram : public ProgramModule {
public:
    const TextEncoding* TE() const override { return state().TE; }
    QString StrError() const override { return state().StrError; }
    QString StrForfile() const override { return state().StrForfile; }
    QList<TRecord>& MyRecord() override { return state().MyRecord; }
    qint32 NbrRecords() const override { return state().NbrRecords; }
    bool AListIsOpen() const override { return state().AListIsOpen; }
    bool Merge() const override { return state().Merge; }
    bool CryptageActif() const override { return state().CryptageActif; }
    void PutRecordsToList() override { AListModule::PutRecordsToList(); }
    void DoUpdate() override { AListModule::DoUpdate(); }
    void SetProgramLangage() override { SetListLangage(); }
    const SabirBasic::LanguageVariant& Variant() const override { return ListTexts::Variant(); }

protected:
    void SetCryptageActif(bool on) override { state().CryptageActif = on; }
};

} // namespace

ProgramModule& Module()
{
    static ClassListProgram module;
    return module;
}

void SetPassWord(const QString& password)
{
    Module().SetPassWord(password);
}

void DoUpdate()
{
    App::UpdateTools();
}

} // namespace AListModule
