/*
 * Opens the help PDF in the desktop's viewer, falling back to messages and the web copy. Before
 * each hand-over, openWith asks the replaceable query kept by programQuery whether the desktop
 * names a program for the type. QDesktopServices is called only when that query says yes.
 * AskDesktopForProgram asks xdg-mime, and answers true whenever it cannot ask, leaving the
 * decision to the toolkit.
 */
#include "widgets/ShowHelp.h"

#include "core/SabirBasic.h"
#include "widgets/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace HelpFiles {

namespace {
std::function<bool(const QString&)>& programQuery()
{
    // A function-local static set to AskDesktopForProgram on first use. SetProgramQuery replaces
    // it for every later call.
    static std::function<bool(const QString&)> query = AskDesktopForProgram;
    return query;
}

// Hands url to the program the desktop names for type; false when it names
// none or the hand-over failed.
bool openWith(const QString& type, const QUrl& url) { return programQuery()(type) && QDesktopServices::openUrl(url); }
} // namespace

bool AskDesktopForProgram(const QString& type)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    // Waits at most three seconds. A hung query is killed and waited for, so the QProcess is not
    // destroyed while running, and the answer is left to the toolkit.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    // Counts as a named program only when xdg-mime exits normally with code 0 and prints something
    // non-blank. E.g. empty output for application/pdf means no PDF viewer.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}

void SetProgramQuery(std::function<bool(const QString& type)> query)
{
    // Calling an empty std::function throws, so an empty query is replaced by the default.
    programQuery() = query ? std::move(query) : std::function<bool(const QString&)>(AskDesktopForProgram);
}

void ShowHelp(const QString& executable)
{
    const SabirBasic::State& t = SabirBasic::state();
    const QString document = DocumentPath(executable, t.HelpFileName);
    const bool present = QFileInfo(document).isFile();
    if (present && openWith(QStringLiteral("application/pdf"), QUrl::fromLocalFile(document)))
        return;
    // A document that is there but that nothing opens is not said to be missing.
    const QString failure = present ? t.StrNoPdfViewer.arg(QDir::toNativeSeparators(document))
                                    : t.UnableToOpenFile + t.HelpFileName + QLatin1Char('.');
    MsgBox(failure + QLatin1Char('\n') + t.LookFileOnTheWeb);
    const QUrl web(t.URLHelpFileName);
    // The web address's scheme picks the handler type, e.g. https gives x-scheme-handler/https.
    if (!openWith(QStringLiteral("x-scheme-handler/") + web.scheme(), web))
        MsgBox(t.StrWebNotOpened.arg(t.URLHelpFileName));
}

} // namespace HelpFiles
