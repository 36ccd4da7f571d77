#include "Startup.h"

#include "AListModule.h"
#include "App.h"
#include "AutoLangModule.h"
#include "CryptModule.h"
#include "ListDocument.h"
#include "ListFile.h"
#include "ListFolders.h"
#include "MW.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "ProgramModule.h"
#include "PswDlg.h"
#include "SabirBasic.h"
#include "SetLangageSparkle.h"
#include "SharedWindows.h"
#include "TextEncoding.h"

#include <QGuiApplication>
#include <QScreen>

namespace Startup {

void RegisterLanguageRoutines()
{
    SharedWindows::Register(true);
    SparkleModule::Register();
    CryptModule::Register();
    PswDlg::Register();
    OpenRecentModule_200::Register();
}

void ListDefaults()
{
    AListModule::State& list = AListModule::state();
    list.ProgrammeName = QStringLiteral("Quimbalestradon");
    list.FormattedNames = true;
    list.Year = AListModule::GetScolarYear();
    list.School = list.StrSchoolInitName;
    list.ClassRoom = list.StrClassRoomInitName;
    list.Grade = list.StrInitGrade;
    ListDocument::State& doc = ListDocument::state();
    doc.CurrentFileAbsolutePath.clear();
    doc.CurrentFileName = list.StrInitFileName;
}

void Run(const QStringList& files)
{
    InstallProgram(&AListModule::Module());
    MyFiles::_Initialize(MyFiles::Set::ClassListProgram);
    MW& window = MW::Instance();

    AListModule::state().TE = &TextEncoding::macRoman();
    RegisterLanguageRoutines();
    SabirBasic::state().Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();

    ListDefaults();
    CryptModule::ResetPasswords();

    window.setWindowTitle(QStringLiteral("Orvantelline"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    App::state().SomeThingHasChanged = false;
    App::UpdateTools();
    window.show();

    if (!files.isEmpty())
        OpenDocument(files.first());
}

void OpenDocument(const QString& path)
{
    AListModule::state().CryptageActif = false;
    AListModule::DoUpdate();
    AListModule::state().TE = &TextEncoding::macRoman();
    CryptModule::ResetPasswords();
    AListModule::DoUpdate();
    ListDocument::State& doc = ListDocument::state();
    doc.fileWasCrypted = false;
    doc.LoadingNow = true;
    ListDocument::ReadBinData(path);
    doc.LoadingNow = false;
}

} // namespace Startup
