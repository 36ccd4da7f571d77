#pragma once
// The lines every program's preferences file begins with, in this order:
// "PrefsVersion" and the version, "Ref Length" and the reference length in
// millimetres ("###.00000"), "Units" and the unit, "Langage" and the
// language index, "Orientation" and the paper orientation, "Old MW position"
// and the main window's top and left, the recent files (their count, paths
// and index), the update check pair, and "1" or "0" for the language that
// follows the system. A program's own lines come after them.
//
// The values are read as the file holds them; each program decides what it
// takes from them.
#include "core/PreferenceReader.h"

namespace ShellPreferences {

struct Head {
    qint32 version = 0;
    double length = 0;
    qint32 unit = 0;
    qint32 langage = 0;
    qint32 orientation = 0;
    qint32 top = 0;
    qint32 left = 0;
};

// The head's lines, with the recent files, the update check setting and the
// automatic language in force.
QStringList Lines(const Head& head);

// head with a unit outside 0 and 1 made 0 (millimetres), a language that is
// not one of Langages made the system's, an orientation outside 1 and 2 made 1 (portrait).
Head WithinRange(Head head);

// Reads the values of lines into head and restores the recent files and the
// update check setting; returns a reader on the automatic language's line.
PreferenceReader Read(const QStringList& lines, Head& head);

// The automatic language's line: a line whose number is 1 ("1", "1.0")
// follows the system (langage becomes its language); anything else ("0",
// "1.5", "") clears the automatic choice and keeps langage.
void ReadAutomatic(PreferenceReader& in, qint32& langage);

} // namespace ShellPreferences
