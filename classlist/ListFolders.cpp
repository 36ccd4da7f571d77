/*
 * Works out the school-year label, finds or makes the folders of the class list tree, and picks
 * where the open and merge dialogs start. SetBasicFolder and AddFolder share one helper that
 * refuses unsafe names and makes one level at a time. ClassListsFolder reads the recent-files
 * state and this module's programme name.
 */
#include "classlist/ListFolders.h"

#include "classlist/AListModule.h"
#include "core/Folders.h"
#include "core/OpenRecentModule_200.h"

#include <QDir>
#include <QFileInfo>

namespace classlist {

namespace AListModule {

QString GetScolarYear(const QDate& today)
{
    // Months before September count toward the year that began the previous autumn: 15 March 2026
    // gives first = 2025 and "(2025-2026)", while 1 September 2026 gives "(2026-2027)".
    const int first = today.month() < 9 ? today.year() - 1 : today.year();
    return QStringLiteral("(%1-%2)").arg(first).arg(first + 1);
}

bool IsFolderName(const QString& name)
{
    // Without these checks, filePath and mkdir in findOrMake could leave parent or reach a nested
    // level.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

namespace {
// Finds or makes the folder name inside parent.
bool findOrMake(const QString& parent, QString& folder, const QString& name)
{
    // On refusal folder keeps its old value.
    if (parent.isEmpty() || !IsFolderName(name))
        return false;
    folder = QDir(parent).filePath(name);
    // An existing entry is accepted as it is. mkdir makes only one level, so parent must already
    // exist.
    if (QFileInfo::exists(folder))
        return true;
    return QDir(parent).mkdir(name);
}
} // namespace

bool SetBasicFolder(const QString& name, QString& folder)
{
    const QString documents = Folders::Documents();
    // mkpath also succeeds when Documents already exists. It is needed because findOrMake cannot
    // create Documents itself.
    if (!QDir().mkpath(documents))
        return false;
    return findOrMake(documents, folder, name);
}

bool AddFolder(const QString& parent, QString& folder, const QString& name) { return findOrMake(parent, folder, name); }

QString ClassListsFolder()
{
    const OpenRecentModule_200::State& recents = OpenRecentModule_200::state();
    if (!recents.FilePathName.isEmpty()) {
        // The folder of the entry at the end of the recent list. A deleted folder falls through to
        // the next choice.
        const QString last = QFileInfo(recents.FilePathName.last()).absolutePath();
        if (QFileInfo(last).isDir())
            return last;
    }
    // A programme name "Maths" gives Documents/MathsData.
    const QString top = QDir(Folders::Documents()).filePath(state().ProgrammeName + QStringLiteral("Data"));
    return QFileInfo(top).isDir() ? top : Folders::Documents();
}

} // namespace AListModule

} // namespace classlist
