/*
 * Finds the settings file and provides the shared access manager. Decides which addresses a fetch
 * may reach, reading the module's State for the test manager and the loopback allowance.
 */
#include "services/SUFramework.h"

#include "core/Folders.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"

#include <QDir>
#include <QNetworkAccessManager>

namespace SUFramework {

QString SettingsFile(const QString& executable)
{
    return QDir(Folders::ProgramData(executable, QString::fromUtf8(Program().Variant().productName)))
        .filePath(QString::fromLatin1(kFileName));
}

QNetworkAccessManager& Manager()
{
    // A manager set by a test is used first. Otherwise one is made on first use and kept in
    // ownManager for every later fetch.
    State& s = state();
    if (s.manager)
        return *s.manager;
    if (!s.ownManager)
        s.ownManager = std::make_shared<QNetworkAccessManager>();
    return *s.ownManager;
}

bool IsHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool MayFetch(const QUrl& url, bool allowFile)
{
    if (IsHttps(url))
        return true;
    if (allowFile && url.isLocalFile())
        return true;
    return state().allowLoopbackHttp && url.isValid() && url.scheme() == QLatin1String("http")
           && url.host() == QLatin1String("127.0.0.1");
}

} // namespace SUFramework
