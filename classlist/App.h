#pragma once
// What the list commands use of the class-list program's application object:
// the unsaved-changes flag and the application services that the program
// shell provides (it installs them at start-up; until then they do nothing).
#include "ModuleState.h"

#include <QString>
#include <functional>

class QFileDevice;

namespace App {

struct State {
    // The open list has unsaved changes.
    bool SomeThingHasChanged = false;

    // The refresh of toolbar, menus and labels from the list state.
    std::function<void()> UpdateTools;
    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
    // Applies the main window's texts of the language just set; the class-list
    // language routine runs it last.
    std::function<void()> SetWindowLangage;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

void UpdateTools();
bool WritePreferences();
void CacheSplashScreen();
void SetWindowLangage();

// Before the list is closed: writes the preferences and, when the list has
// unsaved changes, asks Save, Don't Save or Cancel. False when the user
// cancels or the save did not complete; the changed flag is cleared otherwise.
bool OfferToSaveChanges();

// The file error box: the file's name, ": " and the text of the error code
// (100 to 105 and -5000), or the unknown-error text with the code.
void AfficheFileError(const QString& displayName, int code);
// The error code of a file operation that failed (reading or writing the file).
int FileErrorCode(const QFileDevice& file, bool writing);

} // namespace App
