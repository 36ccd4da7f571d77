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

// Every reader of outside input of the program whose entries are linked:
// the class-list program's here, the exercise program's in
// ExerciseFuzzEntries.h (the two programs cannot be linked together).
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

// A class list file, opened as the open command opens it.
QString OpenClassList(const QByteArray& bytes);
// The record block of a private class list: the bytes follow a header and a
// marker field written under kPassword, and the file is opened as above.
QString OpenPrivateRecords(const QByteArray& bytes);
// The private class list file whose record block is records, its marker
// field under kPassword; the program's marker must be set.
QByteArray PrivateFile(const QByteArray& records);
// The record block of a private class list file: what follows its header
// and marker field.
QByteArray PrivateRecords(const QByteArray& file);
// One stored text field, read in its plain and in its enciphered form, and
// taken as the clear padded source of an enciphered field.
QString ReadTextField(const QByteArray& bytes);
// One pupil record, read in its plain and in its enciphered form.
QString ReadPupilRecord(const QByteArray& bytes);
// A CSV file imported into the open list, the preview confirmed as shown.
QString ImportCsv(const QByteArray& bytes);
// The recent-files block of a preferences file, one "\n" line after another.
QString ReadRecentFiles(const QByteArray& bytes);
// The class-list program's preferences file, read at start-up.
QString ReadPreferences(const QByteArray& bytes);
// What a second start of a program hands the running one on its socket, as
// the running one reads it (InstanceRequest::Decode, as the bytes come).
QString ReadInstanceRequest(const QByteArray& bytes);
// A results file, read by the library's reader as the statistics program
// reads one beside a private list whose password is kPassword.
QString ReadResultsFile(const QByteArray& bytes);
// A release-notes page, shown as the update check shows one: its safe form
// keeps its promises, reads the same when reduced again, and the view asks
// for no resource and holds no picture.
QString ShowReleaseNotes(const QByteArray& bytes);

} // namespace FuzzEntries
