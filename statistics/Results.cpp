#include "statistics/Results.h"

#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "widgets/MessageBox.h"

namespace statistics {

namespace Results {

namespace {

ResultsRows::Texts rowTexts()
{
    const PendraquolixModule::State& t = PendraquolixModule::state();
    return {t.StrAt, t.StrDifficultyX, t.StrNoWeakPoints};
}

// Tells a file of a wrong format, counts another list's; true when it was refused.
bool refused(const ResultsFile::Reading& reading)
{
    if (reading.outcome == ResultsFile::Outcome::WrongFormat) {
        MsgBox(PendraquolixModule::state().StrWrongFileFormat, MessageBoxes::kCautionOk,
               SabirBasic::state().ReadFileError);
        return true;
    }
    if (reading.outcome != ResultsFile::Outcome::WrongPassword)
        return false;
    ++state().NbrMixed;
    return true;
}

} // namespace

QString ListPassword()
{
    if (!PendraquolixModule::state().CryptageActif)
        return QString();
    TPsw held = *CryptModule::state().CurrentPassWord;
    held.ShowPsw();
    return held.Text();
}

void Clear()
{
    state() = State();
    MW::Instance().ClearRows();
}

std::optional<ResultsRows::Row> ReadExercises(const QByteArray& bytes, const QString& password)
{
    State& s = state();
    if (bytes.isEmpty())
        return std::nullopt;
    const ResultsFile::Reading reading = ResultsFile::Read(bytes, password);
    s.ComputerSourceID = reading.platform;
    if (refused(reading))
        return std::nullopt;
    const qint32 index = qint32(s.Exercice.size());
    std::optional<ResultsRows::Made> made = ResultsRows::Make(reading, index, rowTexts());
    if (!made)
        return std::nullopt;
    // Series k and row k are appended together.
    s.NbrOps = reading.count.value_or(0);
    QByteArray series = made->series.toUtf8();
    series.squeeze();
    s.Exercice.append(std::move(series));
    return std::move(made->row);
}

void TellMixed()
{
    const PendraquolixModule::State& t = PendraquolixModule::state();
    const qint32 mixed = state().NbrMixed;
    if (mixed == 0)
        return;
    const QString text = t.StrDontMixCrypted + QLatin1Char('\n') + t.StrFilesPassedOver.arg(mixed);
    if (t.CryptageActif)
        MsgBox(text);
    else
        MsgBox(text, MessageBoxes::kCautionYesNo, t.StrError);
}

void RestoreList() { MW::Instance().ReadingOrder(); }

} // namespace Results

} // namespace statistics
