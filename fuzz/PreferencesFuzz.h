#pragma once
// What every program's preferences reader promises, and the seeds every
// program's preferences file is fuzzed from. The files begin with the same
// lines (ShellPreferences.h) and are read and written the same way
// (PreferencesStore.h); what follows those lines, and what a program brings
// into range, is its own: its entry hands in its writer, its reader and its
// ranges.
#include "fuzz/FuzzSeeds.h"
#include "widgets/MessageBox.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace PreferencesFuzz {

// The lines of the settings in force, the main window at top and left
// (a program's PreferencesFile::Lines).
using Lines = std::function<QStringList(qint32 top, qint32 left)>;

// A program's reader of its preferences file.
struct Reader {
    // Where the file is (App::state().PrefFile, located).
    QString path;
    // Start-up's read of the file (Preferences::Read).
    std::function<void()> read;
    Lines lines;
    // Takes the settings from lines, as start-up's read does (BesidePalette
    // sets it for a program whose read takes the palette's width).
    std::function<void(const QStringList&)> readLines = nullptr;
    // The least left edge of the main window kept; none: the file's is kept.
    std::optional<qint32> leastLeft = std::nullopt;
    // The first version whose files hold the automatic language's line; none:
    // every file holds it.
    std::optional<qint32> automaticSince = std::nullopt;
    // The program's own ranges, looked at after a read: the promise broken, or
    // an empty text.
    std::function<QString()> outOfRange = nullptr;
};

// The reader given, for a program that keeps its main window right of the
// tool palette: the least left edge kept is the palette's width, and the
// settings are taken by readLines (the program's PreferencesFile::ReadLines),
// handed that width.
Reader BesidePalette(Reader reader, qsizetype (*readLines)(const QStringList& lines, qint32 paletteWidth));

// Writes bytes as the preferences file and reads it as start-up does: a file
// that reads shows no box, the recent files hold their count, the window's
// top is raised to 100 and its left to the least kept, the program's values
// are in their ranges, and what was read, written with the window where the
// file said, reads back into the same bytes. A file older than the automatic
// language's line keeps the flag as it was beside the language it names, so
// it settles at its first rewrite. The fixture holding boxes is the program's.
// Returns the promise broken, or an empty text.
QString Read(const QByteArray& bytes, const MessageBoxes::Script& boxes, const Reader& reader);

// Whether value lies in low to high.
bool Within(qint32 value, qint32 low, qint32 high);
// The ranges every program that brings the head's values into range
// (ShellPreferences::WithinRange) promises: a language Langages knows, the
// unit 0 or 1, the orientation 1 or 2. The promise broken, or an empty text.
QString HeadOutOfRange(qint32 unit, qint32 orientation);

// Lines of a file replaced: index and new text.
using Changes = QList<std::pair<qsizetype, QString>>;

// A damaged first-start file: its first lines (every one when -1), changed.
struct Damaged {
    const char* name;
    qsizetype lines = -1;
    Changes changes = {};
};

// An older version's file: the first lines of a first start under version.
struct Older {
    qint32 version;
    qsizetype lines;
};

// What a program's files hold beyond the lines they share.
struct SeedLines {
    // Values with letters in them, and values out of their range.
    Changes letters, outOfRange;
    // Named "seed-version-<version>".
    std::optional<Older> older = std::nullopt;
    QList<Damaged> own = {};
};

// The seeds of a program's preferences file, written by its writer (lines)
// with the settings in force and the window at 144, 290: a first start, two
// recent lists, an empty file, a recent count that lies, CR-LF line ends, no
// last line end, the program's letters, values out of range, older version
// and own damaged files. Makes the language automatic and sets the recent
// files.
Seeds MakeSeeds(const Lines& lines, const SeedLines& program);

} // namespace PreferencesFuzz
