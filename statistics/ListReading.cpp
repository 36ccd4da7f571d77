#include "ListReading.h"

#include "App.h"
#include "ClassListRead.h"
#include "CryptModule.h"
#include "FolderScan.h"
#include "ListNames.h"
#include "MW.h"
#include "MessageBox.h"
#include "OpenRecentModule_200.h"
#include "PendraquolixModule.h"
#include "Results.h"
#include "SabirBasic.h"

#include <QFile>
#include <QFileInfo>

namespace ListReading {

void OpenBinList()
{
    PendraquolixModule::State& module = PendraquolixModule::state();
    ClassListRead::OpenListFile(module.StrSelectAList, module.StrNoFolderList, module.AListIsOpen, ReadBinData);
}

void ReadBinData(const QString& path)
{
    if (FolderScan::Running())
        return;
    State& s = state();
    PendraquolixModule::State& module = PendraquolixModule::state();
    App::CacheSplashScreen();
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (ListNames::HasListExtension(name))
        s.Extension = QString::fromLatin1(ListNames::kListExtension);

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxListBytes)
        return;
    const QByteArray bytes = in.readAll();
    in.close();

    ClassListRead::Result read = ClassListRead::Read(bytes, name);
    s.ComputerSourceID = read.platform;
    if (read.status == ClassListRead::Result::WrongFormat)
        MsgBox(module.StrWrongFileFormat, MessageBoxes::kCautionOk, SabirBasic::state().ReadFileError);
    if (read.status != ClassListRead::Result::Read)
        return;

    module.MyRecord = std::move(read.records);
    TPsw& held = *CryptModule::state().CurrentPassWord;
    held = TPsw();
    held.SetText(read.password);
    held.HidePsw();
    module.CryptageActif = false;
    PendraquolixModule::SetPassWord(read.password);
    PendraquolixModule::DoUpdate();
    s.CurrentFileAbsolutePath = info.absoluteFilePath();
    OpenRecentModule_200::AddRecent(s.CurrentFileAbsolutePath);
    App::WritePreferences();

    s.CurrentFileName = ListNames::ListName(name, s.Extension);
    s.TargetFolderName = ListNames::TargetFolder(s.CurrentFileAbsolutePath);
    MW::Instance().STListName->setText(ListNames::ListLabel(s.CurrentFileAbsolutePath, s.CurrentFileName, QStringLiteral(":")));
    PendraquolixModule::PutRecordsToList();
    module.AListIsOpen = true;
    Results::Clear();
    FolderScan::Start(s.TargetFolderName);
}

} // namespace ListReading
