#pragma once
// Where every program keeps its preferences file, and how the file is read at
// start-up and written whole: the folder "Koravendel" of the user's
// configuration folder, one file a program. The lines are each program's own
// (PreferenceReader.h reads them by position).
#include <QString>
#include <QStringList>
#include <functional>

namespace PreferencesStore {

struct Place {
    // The file's name, also the name its boxes show.
    QString fileName;
    QString folder;
    // The file's absolute path.
    QString path;
};

// The place of the file named fileName; the folder is made when missing.
Place Locate(const QString& fileName);

// Start-up's read: a folder that cannot be had is reported and nothing is
// read or written; a missing file is written (write); a file that cannot be
// read gets a read error box, then is written anew; else readLines takes its
// lines. inUse is true while the file is in hand.
void Read(const Place& place, bool& inUse, const std::function<void(const QStringList&)>& readLines,
          const std::function<bool()>& write);

// Writes lines as the whole file in one step: a failure is reported with the
// file error box and leaves the former file as it was; false then.
bool Write(const Place& place, bool& inUse, const QStringList& lines);

} // namespace PreferencesStore
