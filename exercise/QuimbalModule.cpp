#include "exercise/QuimbalModule.h"

#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/Pictures.h"
#include "core/CryptModule.h"
#include "widgets/MessageBox.h"
#include "core/ProgramModule.h"
#include "widgets/PswDlg.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalTexts.h"
#include "exercise/SetLangageQuimbal.h"
#include "core/TextEncoding.h"

#include <algorithm>

namespace exercise {

namespace QuimbalModule {

namespace {

class ExerciseProgram : public ProgramModule {
public:
    const TextEncoding* TE() const override { return state().TE; }
    QString StrError() const override { return state().StrError; }
    QString StrForfile() const override { return state().StrForfile; }
    void SetProgramLangage() override { QuimbalModule::SetProgramLangage(); }
    const SabirBasic::LanguageVariant& Variant() const override { return QuimbalTexts::Variant(); }
    void ReadThisFile(const QString& path) override { PupilList::ReadBinData(path); }
    bool WritePreferences() override { return App::WritePreferences(); }
    ProgramVersion Version() const override
    {
        return {PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR, PROGRAM_VERSION_REVISION, PROGRAM_BUILD};
    }
    QString PictureFile(ProgramPicture picture) const override
    {
        switch (picture) {
        case ProgramPicture::Icon128: return Pictures::Path(QStringLiteral("Quimbalestradon128x128"));
        case ProgramPicture::ADog: return Pictures::Path(QStringLiteral("ADog"));
        case ProgramPicture::FileNew32x32: return QString();
        }
        return QString();
    }
    // The exercise program's own splash: wider, the hint below the welcome,
    // an empty canvas over the program picture.
    std::optional<SplashLayout> OwnSplashLayout() const override
    {
        return SplashLayout{QSize(569, 194), QRect(160, 14, 389, 126), QRect(160, 154, 389, 20),
                            QRect(27, 25, 100, 100)};
    }
    void ShowMainWindow() override { MW::Instance().show(); }
    void GetNetworkInterface() override { App::GetNetworkInterface(); }
    QString IPAdress() const override { return App::state().Network.IPAdress; }
};

constexpr LevelValues kAddSub{20, 30, 40};
constexpr LevelValues kMulDiv{10, 20, 30};
// The largest operand whose square, and so any product or sum of two, a
// 32-bit integer holds.
constexpr qint32 kLargestOperand = 46340;

qint32 usable(const LevelValues& values, const LevelValues& defaults, qint32 level)
{
    const qint32 v = values[size_t(level)];
    return v >= 1 && v <= kLargestOperand ? v : defaults[size_t(level)];
}

} // namespace

ProgramModule& Module()
{
    static ExerciseProgram module;
    return module;
}

void DefaultMaxima()
{
    State& s = state();
    s.gAddMax = kAddSub;
    s.gSubMax = kAddSub;
    s.gMulMax = kMulDiv;
    s.gDivMax = kMulDiv;
}

qint32 DefaultMaximum(qint32 operation, qint32 level)
{
    return (operation < 2 ? kAddSub : kMulDiv)[size_t(std::clamp(level, 0, 2))];
}

Maxima LevelMaxima(qint32 level)
{
    const State& s = state();
    level = std::clamp(level, 0, 2);
    return {usable(s.gAddMax, kAddSub, level), usable(s.gSubMax, kAddSub, level), usable(s.gMulMax, kMulDiv, level),
            usable(s.gDivMax, kMulDiv, level)};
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

std::optional<qint32> CheckIdentity(const QString& name, const QString& firstName)
{
    const QList<PupilRow>& rows = state().LBStudents;
    for (qint32 r = 0; r < rows.size(); ++r)
        if (ClassListChanges::SameNames(name, firstName, rows[r].name, rows[r].firstName))
            return r;
    return std::nullopt;
}

QString PupilPassword(qint32 row)
{
    const State& s = state();
    const TRecord& record = s.MyRecord.at(s.LBStudents.at(row).record);
    return record.Password();
}

void DoNewPassWord()
{
    const State& s = state();
    TPsw& current = *CryptModule::state().CurrentPassWord;
    for (;;) {
        const std::optional<QString> typed =
            PswDlg::Ask({PswDlg::DefineMode, CryptModule::state().StrPswTitle, true, QString(), std::nullopt});
        if (!typed) {
            current = TPsw();
            return;
        }
        const bool storable = StoredEncoding().canEncode(*typed);
        if (storable && !IsNoPassword(*typed)) {
            current = TPsw();
            current.SetText(*typed);
            SetPassWord(*typed);
            current.HidePsw();
            return;
        }
        MsgBox(storable ? s.StrPswReserved : s.StrPswNotStorable, MessageBoxes::kCautionOk, s.StrError);
    }
}

} // namespace QuimbalModule

} // namespace exercise
