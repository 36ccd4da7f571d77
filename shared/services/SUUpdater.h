#pragma once
// The update framework's updater: it reads the program's feed and reports
// what it found through four events, which a program's updater overrides
// (TSUUpdater).
//
// A check fetches the feed (SUFetch) and reads it (SUAppcast); then, in this
// order, didFinishLoadingAppcast, and didFindValidUpdate for the highest
// version above the running one or updaterDidNotFindUpdate. A feed that
// cannot be fetched or read raises no event: the interactive check says why
// in a plain box, the quiet check only logs it. The interactive check then
// tells the user that the program is up to date, or shows the version found
// with its release notes (SUUpdateAlert); choosing the download page raises
// willInstallUpdate and opens that page in the browser. Nothing is ever
// downloaded or run by the framework itself.
#include "services/SUAppcast.h"
#include "services/SUFetch.h"

#include <QLoggingCategory>
#include <QObject>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

class SUUpdater : public QObject {
    Q_OBJECT
public:
    // Loads the framework's settings file at path: false when it is missing
    // or cannot be read. Raises SUException when it reads but is not a
    // settings file (too large, or a line that is neither a group, a setting
    // nor a comment).
    static bool LoadFramework(const QString& path);

    // The updater of the installed program, bound to the feed address that the
    // settings file gives for the program's product name. Raises SUException
    // when the framework is not loaded or gives no address a feed may have.
    SUUpdater();

    QUrl feedURL() const { return m_feed; }
    bool updateInProgress() const { return m_inProgress; }

    // The interactive check; nothing while a check is under way.
    void checkForUpdates();
    // The quiet check; its outcome comes only as events.
    void checkForUpdateInformation();

protected:
    virtual void Event_didFindValidUpdate(const SUAppcastItem& item) { Q_UNUSED(item); }
    virtual void Event_didFinishLoadingAppcast(const SUAppcast& appcast) { Q_UNUSED(appcast); }
    virtual void Event_updaterDidNotFindUpdate() {}
    virtual void Event_willInstallUpdate(const SUAppcastItem& item) { Q_UNUSED(item); }

private:
    void check(bool interactive);
    void feedLoaded(const SUFetch::Result& result, bool interactive);
    void offer(const SUAppcastItem& item, const SUFetch::Result& notes);
    void failed(const QString& reason, bool interactive);

    QUrl m_feed;
    bool m_inProgress = false;
};
