/*
 * Binds a program's File description to PreferencesStore: it passes the file's application object,
 * and Read hands the store a line reader plus Write as its rewriter.
 */
#include "services/ProgramPreferences.h"

#include "services/Tools.h"

#include <QWidget>
#include <limits>

namespace ProgramPreferences {

void Locate(const File& file) { PreferencesStore::Locate(file.app(), QString::fromLatin1(file.name)); }

void Read(const File& file)
{
    const auto readLines = [&](const QStringList& lines) {
        // Without the palette, qint32's minimum as leastLeft raises no left edge.
        file.readLines(lines, file.besidePalette ? Tools::Instance().width() : std::numeric_limits<qint32>::min());
    };
    PreferencesStore::Read(file.app(), readLines, [&] { return Write(file); });
}

bool Write(const File& file)
{
    const QRect window = file.window().geometry();
    return PreferencesStore::Write(file.app(), file.lines(window.top(), window.left()));
}

} // namespace ProgramPreferences
