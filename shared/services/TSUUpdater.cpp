/*
 * Hooks the framework's update events and writes each one as a line, both to the update debug
 * category and as a new row of the event log window.
 */
#include "services/TSUUpdater.h"

#include "services/UpdateGlobals.h"
#include "services/WEventLog.h"

void TSUUpdater::CheckVersion()
{
    UpdateGlobals::CheckVersion(QStringLiteral("TSUUpdater version: ("), QString::fromLatin1(kVersion));
}

void TSUUpdater::Event_didFindValidUpdate(const SUAppcastItem& item)
{
    // A found update gives four rows: the event name, then the title, the version and the
    // signature.
    log(QStringLiteral("didFindValidUpdate"));
    log(QStringLiteral("Title: ") + item.title);
    log(QStringLiteral("Version: ") + item.displayVersionString);
    log(QStringLiteral("DSA Signature: ") + item.DSASignature);
}

void TSUUpdater::Event_didFinishLoadingAppcast(const SUAppcast& appcast)
{
    Q_UNUSED(appcast);
    log(QStringLiteral("didFinishLoadingAppcast"));
}

void TSUUpdater::Event_updaterDidNotFindUpdate() { log(QStringLiteral("updaterDidNotFindUpdate")); }

void TSUUpdater::Event_willInstallUpdate(const SUAppcastItem& item)
{
    Q_UNUSED(item);
    log(QStringLiteral("willInstallUpdate"));
}

void TSUUpdater::log(const QString& text)
{
    qCDebug(lcUpdate).noquote() << text;
    // Each call adds one row to the event log window, reached through its Instance.
    WEventLog::Instance().List->addItem(text);
}
