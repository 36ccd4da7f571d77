#include "PreferencesStore.h"

#include "FileErrorBox.h"
#include "Folders.h"
#include "MessageBox.h"
#include "PreferenceReader.h"
#include "SabirBasic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace PreferencesStore {

Place Locate(const QString& fileName)
{
    Place place;
    place.fileName = fileName;
    place.folder = QDir(Folders::Preferences()).filePath(QStringLiteral("Koravendel"));
    QDir().mkpath(place.folder);
    place.path = QDir(place.folder).filePath(fileName);
    return place;
}

void Read(const Place& place, bool& inUse, const std::function<void(const QStringList&)>& readLines,
          const std::function<bool()>& write)
{
    if (!QFileInfo(place.folder).isDir()) {
        FileErrors::AfficheFileError(place.fileName, FileErrors::DestinationMissing, place.folder);
        return;
    }
    QFile file(place.path);
    if (!file.exists()) {
        write();
        return;
    }
    inUse = true;
    QByteArray bytes;
    const bool read = file.open(QIODevice::ReadOnly) && (bytes = file.readAll(), file.error() == QFileDevice::NoError);
    file.close();
    if (read) {
        readLines(PreferenceReader::Lines(bytes));
    } else {
        const SabirBasic::State& t = SabirBasic::state();
        MsgBox(place.fileName + QStringLiteral(". ") + t.ReadFileError, MessageBoxes::kCautionOk,
               t.Warning + QStringLiteral(" !"));
        write();
    }
    inUse = false;
}

bool Write(const Place& place, bool& inUse, const QStringList& lines)
{
    const QByteArray bytes = PreferenceReader::Bytes(lines);
    inUse = true;
    QSaveFile out(place.path);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    inUse = false;
    if (!written)
        FileErrors::AfficheFileError(place.fileName, FileErrors::CodeOf(out, true), place.folder);
    return written;
}

} // namespace PreferencesStore
