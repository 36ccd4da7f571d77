/*
 * Opens a class list through the shared dialog and reads it. Only a complete read changes
 * anything: the records, the held password and the crypt password become the list's, the file
 * joins the recent files, and the preferences are written. The label and rows are then shown, and
 * the scan of the list's folder begins.
 */
#include "statistics/ListReading.h"

#include "core/CryptModule.h"
#include "core/ListNames.h"
#include "core/OpenRecentModule_200.h"
#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Results.h"
#include "widgets/ClassListRead.h"

namespace statistics {

namespace ListReading {

void OpenBinList()
{
    PendraquolixModule::State& module = PendraquolixModule::state();
    ClassListRead::OpenListFile(module.StrSelectAList, module.StrSelect, module.StrNoFolderList, module.AListIsOpen,
                                ReadBinData);
}

void ReadBinData(const QString& path)
{
    // Both the dialog and the module's readThisFile route end here, so a list opened while a
    // folder is read is ignored.
    if (FolderScan::Running())
        return;
    State& s = state();
    PendraquolixModule::State& module = PendraquolixModule::state();
    App::CacheSplashScreen();
    ClassListRead::Result read = ClassListRead::ReadListFile(path, s, module.StrWrongFileFormat,
                                                             ListPassword::LastTry::AskAgain);
    // Any status but Read leaves the open list, its password and the table as they were.
    if (read.status != ClassListRead::Result::Read)
        return;

    module.MyRecord = std::move(read.records);
    TPsw& held = *CryptModule::state().CurrentPassWord;
    // Reset first so nothing of the previous list's password stays, then set and hidden.
    held = TPsw();
    held.SetText(read.password);
    held.HidePsw();
    PendraquolixModule::SetPassWord(read.password);
    PendraquolixModule::DoUpdate();
    ClassListRead::TakeNames(s, path);
    OpenRecentModule_200::AddRecent(s.CurrentFileAbsolutePath);
    App::WritePreferences();

    MW::Instance().STListName->setText(
        ListNames::ListLabel(s.CurrentFileAbsolutePath, s.CurrentFileName, QStringLiteral(":")));
    PendraquolixModule::PutRecordsToList();
    module.AListIsOpen = true;
    // Emptied before the scan starts, so the table holds only the new folder's rows.
    Results::Clear();
    FolderScan::Start(s.TargetFolderName);
}

} // namespace ListReading

} // namespace statistics
