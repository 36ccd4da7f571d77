#pragma once
// Checks of what every program's shell does alike (ShellStartup.h,
// ProgramMenuBar.h, the page setup), made through one program: each program's
// tests call them with what sets it apart, and check its own behaviour
// beside them. Helpers that take a row QFETCH its columns.
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QMainWindow;
struct ShellState;

namespace ShellStartup {
struct Program;
}

// Makes the system's language langage (0 English, 1 French, 2 German): the
// language an automatic choice takes.
void SetSystemLanguage(int langage);

// The rows of a test of a program's windows as the teacher sees them in
// each language: columns "langage", "suffix" (the language's code, which the
// pictures' names end with) and "welcome" (the first words of the splash
// window), rows English, French and German.
void WindowLanguageRows();
// The splash window in a row of WindowLanguageRows: it shows the row's
// welcome, is saved as the picture "<prefix><suffix>" (Snapshot), and is
// sent away.
void SnapshotSplash(const QString& prefix);
// The open event of program on a system in the language of a row of
// WindowLanguageRows, as at a first start: the system's language is taken,
// then the splash window is checked and saved (SnapshotSplash) and sent
// away. The system's language is English again afterwards.
void OpenInTheRowLanguage(const ShellStartup::Program& program, const QString& splashPrefix);

// Checks the open event of program, its main window hidden first: the
// splash window of splashSize in front, its timer running and the program's
// backdrop filling it, the main window hidden behind it and titled title,
// which the welcome ends with; inFront makes the program's own checks then.
// The splash timer sends the splash away and shows the main window; later
// requests to hide the splash (a class list read) show it no more.
void CheckOpenEvent(const ShellStartup::Program& program, QSize splashSize, const QString& title,
                    const std::function<void()>& inFront);

// The rows of a test of the stored language at start-up: columns
// "automatic" (the preferences file's line of the automatic choice),
// "welcome" (the first words of the splash window) and "followsSystem".
void StoredLanguageRows();
// Checks a row of StoredLanguageRows: program started on a French system
// with the preferences file lines, German stored in them and the row's
// automatic choice, takes French when the automatic choice was stored and
// German else.
void CheckStoredLanguageAtStart(const ShellStartup::Program& program, QStringList lines);

// The names of the menus and items of the menu bar of a program that keeps
// no document of its own (ProgramMenuBar::kListFileItems, kListEditItems
// and kPaletteToolItems), in display order; Help with the preferences item or not.
QStringList ListReaderMenuNames(bool preferences);
// The item names such a program binds the shell's handlers to, in the order
// they are bound; the preferences item first when it has one, the update
// check before the deletion of the recent items or after it (updateFirst).
QStringList ListReaderBoundNames(bool preferences, bool updateFirst);
// Checks the menu bar of such a program, names its items' names in display
// order: they are ListReaderMenuNames, each is found by name in the
// application's menu bar, and the recent files and the Tools menu are hidden.
void CheckListReaderMenuBar(const QStringList& names, bool preferences);

// The rows of a test of the page-setup item: column "confirmed", the dialog
// confirmed in landscape or cancelled.
void PageSetupRows();
// Checks a row of PageSetupRows on a program whose application object is
// app, in portrait with a printer: the File menu's page-setup item shows the
// dialog once; confirmed, the landscape page is kept (wider, the height
// another); cancelled, nothing changes.
void CheckPageSetup(const ShellState& app);

// Opens each shown menu of window's menu bar below its title, checks that
// each item's text reads within the menu, and saves the menu as a picture
// "<prefix><menu's name>-<suffix>" (Snapshot).
void SnapshotMenus(QMainWindow& window, const QString& prefix, const QString& suffix);
