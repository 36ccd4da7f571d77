#include "ShowHelp.h"

#include "MessageBox.h"
#include "SabirBasic.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace HelpFiles {

namespace {
std::function<bool()>& viewerQuery()
{
    static std::function<bool()> query = AskDesktopForPdfViewer;
    return query;
}
} // namespace

bool AskDesktopForPdfViewer()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

void SetPdfViewerQuery(std::function<bool()> query)
{
    viewerQuery() = query ? std::move(query) : std::function<bool()>(AskDesktopForPdfViewer);
}

void ShowHelp(const QString& executable)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QString document = DocumentPath(executable, t.HelpFileName);
    const bool present = QFileInfo(document).isFile();
    if (present && viewerQuery()() && QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
        return;
    // A document that is there but that nothing opens is not said to be missing.
    const QString failure = present ? t.StrNoPdfViewer.arg(QDir::toNativeSeparators(document))
                                    : t.UnableToOpenFile + t.HelpFileName + QLatin1Char('.');
    MsgBox(failure + QLatin1Char('\n') + t.LookFileOnTheWeb);
    if (!QDesktopServices::openUrl(QUrl(t.URLHelpFileName)))
        MsgBox(t.StrWebNotOpened.arg(t.URLHelpFileName));
}

} // namespace HelpFiles
