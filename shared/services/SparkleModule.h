#pragma once
// The update module: loading the update framework at start-up and making the
// one updater, the interactive check (the menu command) and the quiet check
// (when the splash window goes away, for a user who asked for it), the
// network test in front of every check, its messages, and the preference
// pair of the check-at-start setting. Its texts are SetLangageSparkle.h's.
//
// The flag gSparkleOn goes on only once the updater exists, so a failed or
// interrupted load never leaves a check calling an updater that is not there.
#include "core/ModuleState.h"

#include <QString>
#include <QStringList>
#include <memory>

class TSUUpdater;

namespace SparkleModule {

struct State {
    // The user's setting: check for updates at start.
    bool CheckAtStart = false;
    // The framework is loaded and the updater exists.
    bool gSparkleOn = false;
    // The one updater, made by InitSparkle.
    std::shared_ptr<TSUUpdater> Sparkle;
    // Shown state of the menu item MenuCheckUpdate; the program's menu bar applies it.
    bool MenuCheckUpdateVisible = true;

    // Texts, set by SetLangageSparkle.
    QString StrSparkleInitError, StrNotWebConnected, StrWarningForUpdate, StrVersionNumbers, StrBadFormat, StrOr,
        StrWebPatient;
    // Captions of controls of the programs: the preferences dialog's check box
    // CBUpdAtStart (the menu item's caption is among SabirBasic's menu captions).
    QString CBUpdAtStartCaption;
};

inline State& state() { return ModuleState<State>(); }

// Label line of the preference pair.
inline constexpr char kPrefsLabel[] = "CheckAtStart";

// What a program's update item does when the framework did not load: it
// stays as the menu bar made it (shown, and the check then tells of the
// failure), or it is hidden.
enum class ItemWithoutFramework { Kept, Hidden };

// Loads the framework from the folder of the executable and makes the
// updater; with CheckAtStart, warns and starts the interactive check. The
// update item shows once it loaded; without it, as item says. Once per run,
// after the preferences are read.
void InitSparkle(ItemWithoutFramework item);

// The update check: interactive (the menu command) or quiet (the splash
// window going away). Offline, only the not-connected box.
void CheckUpdate(bool interactive);

// The menu command: the interactive check.
void VerifieMiseAJour();

// The preference pair at pos of the preferences lines: the label line, not
// compared, then "true" in any letter case for the setting on; anything
// else, a missing line included, turns it off. Returns the position after
// the pair.
qsizetype ReadCheckStartPrefs(const QStringList& lines, qsizetype pos);
// Appends the pair: "CheckAtStart", then "true" or "false".
void WriteCheckStartPrefs(QStringList& lines);

} // namespace SparkleModule
