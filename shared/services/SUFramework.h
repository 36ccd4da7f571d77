#pragma once
// The update framework's settings and what tests may replace: the settings
// file read by SUUpdater::LoadFramework (the feed address of each program),
// the network access manager, the time a fetch may take, and the addresses a
// fetch may reach.
//
// The settings file, "Sparkle.framework" in the program's data folder
// (Folders::ProgramData: share/koravendel/<program> beside the bin folder of
// the executable), is written by the build; it names the program's feed
// address and nothing secret:
//
//   [Orvantelline]
//   FeedURL=https://www.koravendel.example/Contents/Orvantelline/appcast.xml
#include "core/ModuleState.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;

namespace SUFramework {

// Name of the settings file, in the program's data folder.
inline constexpr char kFileName[] = "Sparkle.framework";
// Key of a program's feed address in its group.
inline constexpr char kFeedKey[] = "FeedURL";
// Most bytes a settings file, a feed or a page may hold.
inline constexpr qint64 kMaxSettingsBytes = 64 * 1024;
inline constexpr qint64 kMaxFetchBytes = 1024 * 1024;

struct State {
    // The settings file has been loaded: the feed address of each program by
    // product name.
    bool loaded = false;
    QHash<QString, QString> feeds;

    // Milliseconds a fetch may take before it is given up.
    int timeoutMs = 30000;
    // Test allowance: plain http to 127.0.0.1 (a loopback test server).
    bool allowLoopbackHttp = false;
    // The access manager fetches go through; when none is set the framework
    // makes its own (ownManager).
    QNetworkAccessManager* manager = nullptr;
    std::shared_ptr<QNetworkAccessManager> ownManager;
};

inline State& state() { return ModuleState<State>(); }

// The settings file of the program (the program module's product name) at executable.
QString SettingsFile(const QString& executable);

// The access manager of every fetch.
QNetworkAccessManager& Manager();

// An https address with a host: the only kind of feed and download address.
bool IsHttps(const QUrl& url);
// An address a fetch may reach: https; a local file when allowFile (a feed
// named by the settings file, or a page named by a feed read from a file);
// plain http to 127.0.0.1 under the test allowance.
bool MayFetch(const QUrl& url, bool allowFile);

} // namespace SUFramework
