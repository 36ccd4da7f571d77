#pragma once
// The update module's language routine: the texts of the update check in
// the interface language, and the captions of the update check's controls in
// other windows (the menu item MenuCheckUpdate, the preferences dialog's
// check box, the update dialog and the event log window, which its first run
// creates, hidden).
namespace SparkleModule {

// Registers SetLangageSparkle as the update module's language routine;
// programs call it once at start-up.
void Register();

// For a SabirBasic language that Langages knows; any other changes nothing
// and creates no window.
void SetLangageSparkle();

} // namespace SparkleModule
