#include "ShowHelp.h"

#include "MessageBox.h"
#include "SabirBasic.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace HelpFiles {

void ShowHelp(const QString& executable)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QString document = DocumentPath(executable, t.HelpFileName);
    if (QFileInfo(document).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
        return;
    MsgBox(t.UnableToOpenFile + t.HelpFileName + QStringLiteral(".\n") + t.LookFileOnTheWeb);
    QDesktopServices::openUrl(QUrl(t.URLHelpFileName));
}

} // namespace HelpFiles
