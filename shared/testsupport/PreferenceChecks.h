#pragma once
// The preferences file every program keeps (ShellPreferences.h,
// PreferencesStore.h), for each program's tests of its own file: its folder,
// the lines every program's file begins with, the settings those lines keep,
// and the file that cannot be read. Each program's tests check its own lines
// beside them.
#include "widgets/MessageBox.h"

#include <QString>
#include <QStringList>
#include <functional>

struct ShellState;

// The folder of every program's preferences file: "Koravendel" in the
// user's configuration folder.
QString PreferencesFolder();

// The lines of a preferences file of version as a program's writer makes
// them: the lines every program writes (a reference length of 135
// millimetres, German, portrait, the main window at 144, 290, n recent
// paths, no update check at start, no automatic language), then own, the
// program's own lines; with these lines changed: index, text, index, text...
QStringList PreferenceLines(qint32 version, int n, const QStringList& own, const QStringList& changes);

// Gives app and the library's modules settings other than their defaults in
// all that every program's file keeps: a reference length of 142.5 in inches,
// German, landscape, two recent files, the update check at start and no
// automatic language.
void SetSharedSettings(ShellState& app);
// Checks that the settings SetSharedSettings gives were read back, the main
// window at top 100 and left.
void CheckSharedSettings(const ShellState& app, qint32 left);

// A program's round trip, whatever its settings: reads written (the lines of
// its writer) with readLines (its PreferencesFile::ReadLines, which says how
// many lines it took), more lines following them, and checks that it took
// every line written and none past them, so that a value written but not
// read, or read but not written, fails and is named by its lines; then
// that the settings read write the same lines again (writeLines: its
// PreferencesFile::Lines with the main window where written says), the
// first line that differs named.
void ReadBack(const QStringList& written, const std::function<qsizetype(const QStringList&)>& readLines,
              const std::function<QStringList()>& writeLines);

// Checks a program's preferences file, fileName at app.PrefFile, that cannot
// be read: with a folder in its place, read (the program's reading of it)
// reports a read error in boxes, then the write that follows fails and is
// reported; writing again fails.
void CheckUnreadablePreferences(const ShellState& app, const MessageBoxes::Script& boxes, const QString& fileName,
                                void (*read)());
