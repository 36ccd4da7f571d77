/*
 * Places each program's preferences file in the shared preferences folder, and reads or rewrites
 * the file whole, reporting failures in boxes. PreferencesFileInUse is raised around each read and
 * write done here.
 */
#include "widgets/PreferencesStore.h"

#include "core/FileErrors.h"
#include "core/Folders.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "core/WholeFiles.h"
#include "widgets/FileErrorBox.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PreferencesStore {

void Locate(File& file, const QString& fileName)
{
    file.PreferencesFileName = fileName;
    file.PrefsFolder = QDir(Folders::Preferences()).filePath(QStringLiteral("Koravendel"));
    // The result of mkpath is not checked here; Read later detects a missing folder with isDir and
    // reports it.
    QDir().mkpath(file.PrefsFolder);
    file.PrefFile = QDir(file.PrefsFolder).filePath(fileName);
}

void Read(File& prefs, const std::function<void(const QStringList&)>& readLines, const std::function<bool()>& write)
{
    if (!QFileInfo(prefs.PrefsFolder).isDir()) {
        FileErrorBox::AfficheFileError(prefs.PreferencesFileName, FileErrors::DestinationMissing, prefs.PrefsFolder);
        return;
    }
    QFile file(prefs.PrefFile);
    if (!file.exists()) {
        write();
        return;
    }
    prefs.PreferencesFileInUse = true;
    QByteArray bytes;
    // The comma operator reads the bytes and then tests the device error, so a failure while
    // reading counts the same as a failure to open.
    const bool read = file.open(QIODevice::ReadOnly) && (bytes = file.readAll(), file.error() == QFileDevice::NoError);
    // The file is closed before any branch calls write, so the rewrite never meets this handle
    // still open.
    file.close();
    if (read) {
        readLines(PreferenceReader::Lines(bytes));
    } else {
        const SabirBasic::State& t = SabirBasic::state();
        MsgBox(prefs.PreferencesFileName + QStringLiteral(". ") + t.ReadFileError, MessageBoxes::kCautionOk,
               t.Warning + QStringLiteral(" !"));
        write();
    }
    prefs.PreferencesFileInUse = false;
}

bool Write(File& prefs, const QStringList& lines)
{
    const QByteArray bytes = PreferenceReader::Bytes(lines);
    prefs.PreferencesFileInUse = true;
    const int code = WholeFiles::WriteWhole(prefs.PrefFile, bytes);
    prefs.PreferencesFileInUse = false;
    // WriteWhole returns 0 on success; any other code is passed to the error box as the file
    // error.
    if (code != 0)
        FileErrorBox::AfficheFileError(prefs.PreferencesFileName, code, prefs.PrefsFolder);
    return code == 0;
}

} // namespace PreferencesStore
