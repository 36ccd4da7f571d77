#pragma once
// A program's preferences file as data, and what every program does with it:
// places it in the folder of every program's (PreferencesStore.h), reads it
// at start-up and writes it whole with the main window's place. A program
// names its file, its lines (its PreferencesFile.h) and whether its main
// window keeps clear of the tool palette, and reaches the three through
// ProgramPreferences::Of, its Preferences.
#include "services/ShellState.h"

#include <QStringList>

class QWidget;

namespace ProgramPreferences {

struct File {
    // The file's name, also the name its boxes show.
    const char* name;
    // The program's application object and main window.
    ShellState& (*app)();
    QWidget& (*window)();
    // The lines for the settings in force, the main window at top and left.
    QStringList (*lines)(qint32 top, qint32 left);
    // Takes the settings from lines; leastLeft: the least left edge of the
    // main window kept. Returns how many lines it took.
    qsizetype (*readLines)(const QStringList& lines, qint32 leastLeft);
    // The program has the tool palette, whose width is leastLeft; else no
    // left edge is raised.
    bool besidePalette;
};

// Sets the file's name, folder (made when missing) and path.
void Locate(const File& file);
// Start-up's read: a missing file is written from the settings in force; a
// file that cannot be read is reported, then written anew; a folder that
// cannot be had is reported and nothing is read or written.
void Read(const File& file);
// Writes the whole file at once, the main window's position with it; a
// failure is reported and leaves the former file as it was. False then.
bool Write(const File& file);

// A program's preferences file: Preferences::Locate, Read and Write.
template <const File& file>
struct Of {
    static void Locate() { ProgramPreferences::Locate(file); }
    static void Read() { ProgramPreferences::Read(file); }
    static bool Write() { return ProgramPreferences::Write(file); }
};

} // namespace ProgramPreferences
