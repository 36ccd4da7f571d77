#include "Preferences.h"

#include "App.h"
#include "FileErrorBox.h"
#include "Folders.h"
#include "MW.h"
#include "MessageBox.h"
#include "PreferenceReader.h"
#include "PreferencesFile.h"
#include "SabirBasic.h"
#include "Tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Preferences {

namespace {

QString displayName()
{
    return App::state().PreferencesFileName;
}

void reportFileError(int code)
{
    FileErrors::AfficheFileError(displayName(), code, App::state().PrefsFolder);
}

} // namespace

void Locate()
{
    App::State& app = App::state();
    app.PreferencesFileName = QStringLiteral("MacPrefsOrvantelline.txt");
    app.PrefsFolder = QDir(Folders::Preferences()).filePath(QStringLiteral("Koravendel"));
    QDir().mkpath(app.PrefsFolder);
    app.PrefFile = QDir(app.PrefsFolder).filePath(app.PreferencesFileName);
}

void Read()
{
    App::State& app = App::state();
    if (!QFileInfo(app.PrefsFolder).isDir()) {
        reportFileError(FileErrors::DestinationMissing);
        return;
    }
    QFile file(app.PrefFile);
    if (!file.exists()) {
        Write();
        return;
    }
    app.PreferencesFileInUse = true;
    QByteArray bytes;
    const bool read = file.open(QIODevice::ReadOnly) && (bytes = file.readAll(), file.error() == QFileDevice::NoError);
    file.close();
    if (read) {
        // The tool palette's width is the least left edge of the main window kept.
        PreferencesFile::ReadLines(PreferenceReader::Lines(bytes), Tools::Instance().width());
    } else {
        const SabirBasic::State& t = SabirBasic::state();
        MsgBox(displayName() + QStringLiteral(". ") + t.ReadFileError, MessageBoxes::kCautionOk,
               t.Warning + QStringLiteral(" !"));
        Write();
    }
    app.PreferencesFileInUse = false;
}

bool Write()
{
    App::State& app = App::state();
    const QRect window = MW::Instance().geometry();
    const QByteArray bytes = PreferenceReader::Bytes(PreferencesFile::Lines(window.top(), window.left()));
    app.PreferencesFileInUse = true;
    QSaveFile out(app.PrefFile);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    app.PreferencesFileInUse = false;
    if (!written)
        reportFileError(FileErrors::CodeOf(out, true));
    return written;
}

} // namespace Preferences
