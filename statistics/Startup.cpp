#include "Startup.h"

#include "AutoLangModule.h"
#include "CryptModule.h"
#include "ListReading.h"
#include "MW.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "PendraquolixModule.h"
#include "ProgramModule.h"
#include "PswDlg.h"
#include "SabirBasic.h"

#include <QGuiApplication>
#include <QScreen>
#include <numeric>

namespace Startup {

namespace {
// The window's top stands this much lower than the centre would put it.
constexpr int kWindowBarHeight = 20;
// The margins of the table and the help column beside it.
constexpr int kMargins = 60;
} // namespace

void RegisterLanguageRoutines()
{
    CryptModule::Register();
    PswDlg::Register();
    OpenRecentModule_200::Register();
}

void Prepare()
{
    InstallProgram(&PendraquolixModule::Module());
    MyFiles::_Initialize(MyFiles::Set::AllTypes);
    RegisterLanguageRoutines();

    MW& window = MW::Instance();
    SabirBasic::state().Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();
    CryptModule::ResetPasswords();

    const QList<int> widths = window.ColumnWidths();
    // The columns and the table's frame.
    window.LBWidthMax = std::accumulate(widths.begin(), widths.end(), 2 * window.LBResults->frameWidth());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        window.resize(qMin(free.width() - 100, window.LBWidthMax + kMargins + window.EFHelp->width()),
                      qMin(free.height() - 2 * kWindowBarHeight, window.height()));
        window.move(free.left() + (free.width() - window.width()) / 2,
                    free.top() + kWindowBarHeight + (free.height() - window.height()) / 2);
    }
    window.DoResize();
    window.setWindowTitle(QStringLiteral("Pendraquolix"));
    window.STListName->clear();
    ListReading::state().CurrentFileAbsolutePath.clear();
    ListReading::state().CurrentFileName = PendraquolixModule::state().StrInitFileName;
}

void Run()
{
    Prepare();
    MW::Instance().show();
}

} // namespace Startup
