/*
 * Holds the exercise program's module: its startup description, the default and usable difficulty
 * maxima for each operation and level, the passage from the open records to the pupil table, and
 * the loop that asks a pupil for a new password. DoNewPassWord leaves the current password set and
 * hidden, or empty when the dialog is cancelled.
 */
#include "exercise/QuimbalModule.h"

#include "core/CryptModule.h"
#include "core/TextEncoding.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/Pictures.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalTexts.h"
#include "exercise/SetLangageQuimbal.h"
#include "services/ShellProgram.h"
#include "widgets/MessageBox.h"
#include "widgets/PswDlg.h"

#include <algorithm>

namespace exercise {

namespace QuimbalModule {

namespace {

// The maxima for levels 0, 1 and 2: addition and subtraction share these, multiplication and
// division the next ones.
constexpr LevelValues kAddSub{20, 30, 40};
constexpr LevelValues kMulDiv{10, 20, 30};
// The largest operand whose square, and so any product or sum of two, a
// 32-bit integer holds.
constexpr qint32 kLargestOperand = 46340;

// A stored maximum outside 1 to 46340 falls back to the level's default: a gMulMax[1] of 0 gives
// 20.
qint32 usable(const LevelValues& values, const LevelValues& defaults, qint32 level)
{
    const qint32 v = values[size_t(level)];
    return v >= 1 && v <= kLargestOperand ? v : defaults[size_t(level)];
}

} // namespace

// Built on the first call and kept for the rest of the program, as a function-local static.
ProgramModule& Module()
{
    // The exercise program's own splash: wider, the hint below the welcome,
    // an empty canvas over the program picture.
    static ProgramOf<&state, &App::state, MW, &Pictures::Path> module(
        {.variant = QuimbalTexts::Variant(),
         .setLangage = &SetProgramLangage,
         .readThisFile = &PupilList::ReadBinData,
         .version = {PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR, PROGRAM_VERSION_REVISION, PROGRAM_BUILD},
         .pictures = {"Quimbalestradon128x128", "ADog", nullptr},
         .splash = SplashLayout{QSize(569, 194), QRect(160, 14, 389, 126), QRect(160, 154, 389, 20),
                                QRect(27, 25, 100, 100)},
         .networkRule = NetworkData::Rule::FirstWithAddress,
         .offline = {QStringLiteral("???.???.???.???"), QStringLiteral("XX:XX:XX:XX:XX:XX"),
                     QStringLiteral("XXX.XXX.XXX.0")}});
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
    // Operations 0 and 1 take the addition defaults and the others the multiplication ones. A
    // level out of range is clamped, so operation 3 at level 5 gives 30.
    return (operation < 2 ? kAddSub : kMulDiv)[size_t(std::clamp(level, 0, 2))];
}

Maxima LevelMaxima(qint32 level)
{
    const State& s = state();
    // An out-of-range level reads level 0 or level 2.
    level = std::clamp(level, 0, 2);
    return {usable(s.gAddMax, kAddSub, level), usable(s.gSubMax, kAddSub, level), usable(s.gMulMax, kMulDiv, level),
            usable(s.gDivMax, kMulDiv, level)};
}

void SetPassWord(const QString& password) { CryptModule::SetPassWord(password, state().CryptageActif); }

void PutRecordsToList()
{
    ListModule::PutRecordsToList(state());
    DoUpdate();
}

std::optional<qint32> CheckIdentity(const QString& name, const QString& firstName)
{
    const QList<PupilRow>& rows = state().LBStudents;
    // The first row whose names match is returned; any later row with the same names is never
    // found.
    for (qint32 r = 0; r < rows.size(); ++r)
        if (ClassListChanges::SameNames(name, firstName, rows[r].name, rows[r].firstName))
            return r;
    return std::nullopt;
}

QString PupilPassword(qint32 row)
{
    const State& s = state();
    // Both lookups use at(), so row must be a row of the pupil table and its record index a valid
    // place in MyRecord.
    const TRecord& record = s.MyRecord.at(s.LBStudents.at(row).record);
    return record.Password();
}

void DoNewPassWord()
{
    const State& s = state();
    TPsw& current = *CryptModule::state().CurrentPassWord;
    // Asks again until a usable password is typed or the dialog is cancelled.
    for (;;) {
        const std::optional<QString> typed = PswDlg::Ask(
            {PswDlg::DefineMode, CryptModule::state().StrPswTitle, true, QString(), std::nullopt});
        if (!typed) {
            // A cancelled dialog leaves the current password empty.
            current = TPsw();
            return;
        }
        const bool storable = StoredEncoding().canEncode(*typed);
        // The password must be encodable in the stored encoding and must not be the no-password
        // value; otherwise the matching warning shows and the dialog opens again.
        if (storable && !IsNoPassword(*typed)) {
            current = TPsw();
            current.SetText(*typed);
            SetPassWord(*typed);
            // The ciphers are keyed with the typed text, and the current password is then kept
            // hidden.
            current.HidePsw();
            return;
        }
        MsgBox(storable ? s.StrPswReserved : s.StrPswNotStorable, MessageBoxes::kCautionOk, s.StrError);
    }
}

} // namespace QuimbalModule

} // namespace exercise
