#pragma once
// One entry per reader of outside input, shared by the fuzz targets and by the
// replay of their corpora in the tests. Each entry hands the bytes to the
// routine the program itself reads them with, every box and dialog scripted so
// that nothing waits for a user, and checks what that reader promises: it
// refuses the input with a reason and changes nothing, or it takes what the
// input holds, and what it took reads back the same once written.
//
// An entry returns the promise that was broken, or an empty text.
#include <QByteArray>
#include <QString>
#include <span>

namespace FuzzEntries {

using Entry = QString (*)(const QByteArray& bytes);

struct Target {
    // Names the fuzz target (fuzz_<name>) and its corpus folder.
    const char* name;
    Entry run;
};

// Every reader of outside input of the three programs and of their library,
// each entry set up in its own program's fixture (FuzzEntries.cpp).
std::span<const Target> Targets();
// The target called name, or nullptr.
inline const Target* Find(const QString& name)
{
    for (const Target& t : Targets())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// The password the user types at every password request of the entries.
inline constexpr char kPassword[] = "fuzz";

// The private class list file whose record block is records, its marker
// field under kPassword; the program's marker must be set.
QByteArray PrivateFile(const QByteArray& records);
// The record block of a private class list file: what follows its header
// and marker field.
QByteArray PrivateRecords(const QByteArray& file);

// The entries of the exercise and statistics programs' readers, for the
// registry.

// The exercise program's preferences file, read at start-up.
QString ReadExercisePreferences(const QByteArray& bytes);
// The statistics program's preferences file, read at start-up.
QString ReadStatisticsPreferences(const QByteArray& bytes);

// A class folder the bytes describe, read as the statistics program reads
// the folder of a list it opens: the reading ends, and no row comes from an
// entry that is no regular results file.
//
// The bytes are entries one after the other until they end: a kind byte, a
// name length byte, the name's bytes (any bytes: "/" and NUL become "_", an
// empty name, "." or ".." is "_"; with the kind's high bit set ").sec"
// follows the name), then what the kind (its low three bits) needs:
// 0 a regular file, a 16-bit big-endian length and as many bytes of content
// (as far as the input goes); 1 a folder; 2 a FIFO; 3 a link to the entry
// made a byte's count of entries before (to itself when there is none);
// 4 a link whose target is missing; 5 a link to a results file outside the
// folder; 6 a link to the device /dev/zero; 7 a socket. A name already made
// is passed over.
QString ScanFolder(const QByteArray& bytes);

// The rights a whole write gives the file that replaces a list, from the
// list's access control list as its file system gave it (a FUSE file system
// passes on its own program's): AccessListFuzz.cpp says what the bytes are
// and what is judged.
QString GiveAccessList(const QByteArray& bytes);

// The bytes of a folder entry for ScanFolder.
QByteArray FolderEntry(quint8 kind, const QByteArray& name, bool results, const QByteArray& after = QByteArray());

} // namespace FuzzEntries
