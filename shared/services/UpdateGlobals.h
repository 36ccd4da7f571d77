#pragma once
// Version texts of the update module's classes: a version text of three
// numbers turned into one integer (GetUpdateVersion), and the consistency
// check that the updater, the update dialog and the event log window make of
// their own version against the module's. These are the classes' own
// version texts only: updates are chosen by SUVersion.
#include <QString>

namespace UpdateGlobals {

// The update module's current version text, and that of each of its classes.
inline constexpr char kCurrentVersion[] = "2.0.0";

// 100 × field 1 + 10 × field 2 + field 3 (no carrying: 1.10.0 gives 200); a
// field without a number counts 0. A text without exactly three fields shows
// an information box naming it and gives 0.
qint32 GetUpdateVersion(const QString& s);

// Shows the warning when the class's version is below the current one;
// label: "TSUUpdater version: (", "UpdateDlg version: (" or "WEventLog version: (".
void CheckVersion(const QString& label, const QString& classVersion);

} // namespace UpdateGlobals
