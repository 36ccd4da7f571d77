/*
 * Reads each results file of the folder into a table row and stores its series text in
 * Results::State at that row's series index. Files enciphered under another password are gathered
 * in Mixed; once the folder is read, TellMixed offers to type their password, and the caller reads
 * them again under it. NbrRetried remembers how many were retried, so the next box can tell that
 * the password opened none.
 */
#include "statistics/Results.h"

#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "widgets/MessageBox.h"
#include "widgets/PswDlg.h"

#include <utility>

namespace statistics {

namespace Results {

namespace {

// Taken from the module's texts at each call, so rows read after a language change use the new
// texts.
ResultsRows::Texts rowTexts()
{
    const PendraquolixModule::State& t = PendraquolixModule::state();
    return {t.StrAt, t.StrDifficultyX, t.StrNoWeakPoints};
}

// Tells a file of a wrong format, keeps another password's; true when it was refused.
bool refused(const QByteArray& path, const ResultsFile::Reading& reading)
{
    if (reading.outcome == ResultsFile::Outcome::WrongFormat) {
        MsgBox(PendraquolixModule::state().StrWrongFileFormat, MessageBoxes::kCautionOk,
               SabirBasic::state().ReadFileError);
        return true;
    }
    if (reading.outcome != ResultsFile::Outcome::WrongPassword)
        return false;
    // The file is not told now; it is kept so that TellMixed covers every such file of the folder
    // in one box.
    state().Mixed.append(path);
    return true;
}

} // namespace

QString ListPassword()
{
    // A public list gives an empty password.
    if (!PendraquolixModule::state().CryptageActif)
        return QString();
    // The password is shown in clear on a copy, so the one CryptModule holds is left unchanged.
    TPsw held = *CryptModule::state().CurrentPassWord;
    held.ShowPsw();
    return held.Text();
}

void Clear()
{
    state() = State();
    MW::Instance().ClearRows();
}

std::optional<ResultsRows::Row> ReadExercises(const QByteArray& path, const QByteArray& bytes, const QString& password)
{
    State& s = state();
    // An empty byte array, from an entry that is not a regular file or could not be read, gives no
    // row.
    if (bytes.isEmpty())
        return std::nullopt;
    const ResultsFile::Reading reading = ResultsFile::Read(bytes, password);
    // Recorded before the refusal test, so even a refused file's platform is kept.
    s.ComputerSourceID = reading.platform;
    if (refused(path, reading))
        return std::nullopt;
    // The new series index is the count of series stored so far. After 3 series it is 3: it goes
    // into the row's SeriesIndex cell, and the series appended below lands at that same index.
    const qint32 index = qint32(s.Exercice.size());
    std::optional<ResultsRows::Made> made = ResultsRows::Make(reading, index, rowTexts());
    if (!made)
        return std::nullopt;
    // Series k and row k are appended together.
    s.NbrOps = reading.count.value_or(0);
    QByteArray series = made->series.toUtf8();
    // Spare capacity is dropped, since thousands of series stay held.
    series.squeeze();
    s.Exercice.append(std::move(series));
    return std::move(made->row);
}

std::optional<QString> TellMixed()
{
    const PendraquolixModule::State& t = PendraquolixModule::state();
    State& s = state();
    const qsizetype mixed = s.Mixed.size();
    // The retry count is read and reset on every call, so it only describes the reading just made.
    const qsizetype retried = std::exchange(s.NbrRetried, 0);
    if (mixed == 0)
        return std::nullopt;
    QString text = t.StrDontMixCrypted + QLatin1Char('\n') + t.StrFilesPassedOver.arg(mixed);
    // If as many files are passed over as were retried (3 retried, 3 still in Mixed), the typed
    // password opened none of them.
    if (retried == mixed)
        text += QLatin1Char('\n') + t.StrMixedPasswordWrong;
    // Leaving them is the default: Return in a hurry asks nothing more.
    const MessageBoxes::DialogContent box{t.CryptageActif ? QString() : t.StrError,
                                          text,
                                          t.StrMixedPassword,
                                          t.StrTypeTheirPassword,
                                          QString(),
                                          SabirBasic::state().StrOk,
                                          true,
                                          t.CryptageActif};
    // Any answer but the button that asks for the password leaves the files unread.
    if (MsgDialog(box) != MessageBoxes::YesPressed)
        return std::nullopt;
    // Any text is taken: the files themselves prove it, as a list's marker does.
    const std::optional<QString> typed
        = PswDlg::Ask({PswDlg::AskMode, CryptModule::state().StrPswRequest, false, QString(), std::nullopt});
    if (typed)
        s.NbrRetried = mixed;
    return typed;
}

void RestoreList() { MW::Instance().ReadingOrder(); }

} // namespace Results

} // namespace statistics
