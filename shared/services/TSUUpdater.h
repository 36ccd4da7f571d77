#pragma once
// The programs' updater: the framework's updater, which writes each event of
// a check to the log (the debug log and a new row of the event log window).
#include "services/SUUpdater.h"

class TSUUpdater : public SUUpdater {
    Q_OBJECT
public:
    // The updater's own version text.
    static constexpr char kVersion[] = "2.0.0";

    using SUUpdater::SUUpdater;

    void CheckVersion();

protected:
    void Event_didFindValidUpdate(const SUAppcastItem& item) override;
    void Event_didFinishLoadingAppcast(const SUAppcast& appcast) override;
    void Event_updaterDidNotFindUpdate() override;
    void Event_willInstallUpdate(const SUAppcastItem& item) override;

private:
    void log(const QString& text);
};
