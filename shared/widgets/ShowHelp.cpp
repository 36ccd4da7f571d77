#include "ShowHelp.h"

#include "MessageBox.h"
#include "SabirBasic.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace HelpFiles {

void ShowHelp(const QString& executable)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QString document = DocumentPath(executable, t.HelpFileName);
    const bool present = QFileInfo(document).isFile();
    if (present && QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
        return;
    // A document that is there but that nothing opens is not said to be missing.
    const QString failure = present ? t.StrNoPdfViewer.arg(QDir::toNativeSeparators(document))
                                    : t.UnableToOpenFile + t.HelpFileName + QLatin1Char('.');
    MsgBox(failure + QLatin1Char('\n') + t.LookFileOnTheWeb);
    if (!QDesktopServices::openUrl(QUrl(t.URLHelpFileName)))
        MsgBox(t.StrWebNotOpened.arg(t.URLHelpFileName));
}

} // namespace HelpFiles
