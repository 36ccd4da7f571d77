#pragma once
// Where every program keeps its preferences file, and how the file is read at
// start-up and written whole: the folder "Koravendel" of the user's
// configuration folder, one file a program. The lines are each program's own
// (PreferenceReader.h reads them by position).
#include <QString>
#include <QStringList>
#include <functional>

namespace PreferencesStore {

// A program's preferences file: its name (also the name its boxes show), its
// folder and its absolute path, and whether a routine has it in hand. A
// program's application state holds it.
struct File {
    QString PreferencesFileName;
    QString PrefsFolder;
    QString PrefFile;
    bool PreferencesFileInUse = false;
};

// Places file at fileName in the folder, made when missing.
void Locate(File& file, const QString& fileName);

// Start-up's read: a folder that cannot be had is reported and nothing is
// read or written; a missing file is written (write); a file that cannot be
// read gets a read error box, then is written anew; else readLines takes its
// lines. The file is closed before it is written again.
void Read(File& file, const std::function<void(const QStringList&)>& readLines, const std::function<bool()>& write);

// Writes lines as the whole file in one step: a failure is reported with the
// file error box and leaves the former file as it was; false then.
bool Write(File& file, const QStringList& lines);

} // namespace PreferencesStore
