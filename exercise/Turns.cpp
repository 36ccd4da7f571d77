#include "exercise/Turns.h"

#include "core/AutoLangModule.h"
#include "core/ClassLib.h"
#include "core/CryptModule.h"
#include "core/FileNames.h"
#include "core/FolderEntries.h"
#include "core/ResultsFile.h"
#include "core/SabirBasic.h"
#include "core/WholeFiles.h"
#include "exercise/App.h"
#include "exercise/BilanDlg.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/Marks.h"
#include "exercise/PrefsDlg.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "services/SparkleModule.h"
#include "widgets/MessageBox.h"

namespace exercise {

namespace App {

bool CanStartOperation() { return state().ModeEntrainement || state().CurrentTurn.identified; }

void CloseSeries()
{
    MW& mw = MW::Instance();
    mw.TimerExe.stop();
    UpdateMenus();
    if (!state().ModeEntrainement)
        WriteExercices();
    const QuimbalModule::State& t = QuimbalModule::state();
    BilanDlg& bilan = BilanDlg::Instance();
    bilan.STBilan->setText(Marks::ResultSentence({t.STBilanText1, t.STBilanText2, t.STBilanText2s}, mw.series.NbrOps,
                                                 mw.series.NbrPoints));
    mw.AfficheImage(bilan.ImageWellBilan);
    bilan.ShowModal();
    mw.series.NbrOps = 0;
}

void StopExercice()
{
    MW& mw = MW::Instance();
    if (mw.series.NbrOps > 0 && mw.TimerExe.isActive())
        CloseSeries();
    mw.STStudentName->clear();
    state().CurrentTurn = Turn();
    mw.InitStudent();
}

void LauchNewStudent()
{
    MW& mw = MW::Instance();
    mw.STStudentName->clear();
    bool starts = state().ModeEntrainement;
    if (!starts) {
        GetStudentDlg& dlg = GetStudentDlg::Instance();
        dlg.Init();
        dlg.ShowModal();
        starts = dlg.IsOk;
        if (starts) {
            const QuimbalModule::PupilRow& row = QuimbalModule::state().LBStudents.at(mw.ID);
            Turn& turn = state().CurrentTurn;
            turn = Turn{true,
                        row.name,
                        row.firstName,
                        mw.PrefixName,
                        PupilList::state().CurrentFileAbsolutePath,
                        PupilList::state().TargetFolderName,
                        QuimbalModule::state().FileCryptageActif,
                        *CryptModule::state().ListFilePassWord};
        }
    }
    if (starts) {
        mw.series.ElapsedTime = 0;
        mw.TimerExe.start();
        UpdateMenus();
    }
    mw.InitStudent();
}

void WriteExercices()
{
    const QDateTime now = Now();
    const MW& mw = MW::Instance();
    const Turn& turn = state().CurrentTurn;
    if (mw.series.NbrOps <= 0 || !turn.identified)
        return;
    const QString fileName = ResultsFile::FileName(turn.prefix, GetTimeStamp());

    ResultsFile::Series series;
    series.identity = ResultsFile::IdentityLine(turn.firstName, turn.name, now);
    series.difficulty = ResultsFile::DifficultyLine(
        mw.GBHardness->title(), turn.enciphered ? QString::number(mw.series.DifficultyLevel) : mw.series.Difficulty);
    series.records = mw.series.Records();
    // The list is looked at again, as at a login. One whose password or
    // privacy changed since the pupil began, or that can be read no more,
    // would refuse him now; his series is kept all the same, written as he
    // began it (under the only password this program knows), and he is told
    // that it was saved and why his teacher is to open the list again (the
    // statistics program shows such a series once that earlier password is
    // typed there).
    const PupilList::Now list = PupilList::ListNow(turn.list, turn.enciphered, turn.listPassword);
    if (turn.enciphered)
        PupilList::StampCryptedFile(turn.listPassword);
    // The leftovers of killed writes of results files go before a results
    // file is written, as a class list's go before its writes: a look
    // through the folder at the first series written there, then at most
    // once every ten minutes (FileNames).
    FileNames::RemoveLeftoversEndingWith(turn.folder, ResultsFile::kNameEnd);
    QString name;
    const int code = WholeFiles::WriteNew(
        turn.folder, ResultsFile::Write(series, turn.enciphered),
        [&] { return ResultsFile::FreeName(turn.folder, fileName); }, name);
    state().ExeFile = FolderEntries::Path(turn.folder, name);
    const QuimbalModule::State& module = QuimbalModule::state();
    if (code != 0) {
        MsgBox(module.StrSeriesNotSaved, MessageBoxes::kCautionOk, module.StrError);
        return;
    }
    // Why the list is to be opened again, by what it is now (PupilList::Now).
    const QString* const why[] = {nullptr,
                                  &module.StrSeriesSavedListChanged,
                                  &module.StrSeriesSavedListDamaged,
                                  &module.StrSeriesSavedListTooLarge,
                                  &module.StrSeriesSavedListSpecial,
                                  &module.StrSeriesSavedListUnreadable};
    if (const QString* told = why[int(list)])
        MsgBox(*told, MessageBoxes::kInformationOk, module.StrSeriesSaved);
}

QString GetTimeStamp() { return ResultsFile::TimeStamp(Now()); }

void DoPrefs()
{
    PrefsDlg& dlg = PrefsDlg::Instance();
    dlg.Ok = false;
    const AutoLangModule::Choice kept = AutoLangModule::Current();
    dlg.CBUpdAtStart->setChecked(SparkleModule::state().CheckAtStart);
    dlg.NbrMaxEssais = state().NbrMaxEssais;
    dlg.ShowModal();
    if (!dlg.Ok) {
        AutoLangModule::PutBack(kept);
        return;
    }
    QuimbalModule::State& module = QuimbalModule::state();
    QuimbalModule::LevelValues* const maxima[] = {&module.gAddMax, &module.gSubMax, &module.gMulMax, &module.gDivMax};
    for (int level = 0; level < 3; ++level)
        for (int op = 0; op < 4; ++op)
            (*maxima[op])[size_t(level)] = ClassLib::ToInt32(ClassLib::Val(dlg.ValueLabel(op, level)->text()));
    SparkleModule::state().CheckAtStart = dlg.CBUpdAtStart->isChecked();
    state().NbrMaxEssais = dlg.NbrMaxEssais;
    PageSetup::TakeOrientation(state(), state().Orientation);
    MW::Instance().InitCanvas();
    WritePreferences();
}

void WriteErrorBox(const QString& displayName)
{
    const SabirBasic::State& t = SabirBasic::state();
    MsgBox(displayName + QStringLiteral(": ") + t.WriteFileError, MessageBoxes::kCautionOk,
           t.Warning + QStringLiteral(" !"));
}

} // namespace App

} // namespace exercise
