/*
 * Turns the shell settings into preference lines and back, taking the automatic-language flag only
 * from files newer than version 2.
 */
#include "statistics/PreferencesFile.h"

#include "core/SabirBasic.h"
#include "services/ShellPreferences.h"
#include "statistics/App.h"

namespace statistics {

namespace PreferencesFile {

QStringList Lines(qint32 top, qint32 left) { return ShellPreferences::Lines(Shell::Head(App::state(), top, left)); }

qsizetype ReadLines(const QStringList& lines, qint32 paletteWidth)
{
    ShellPreferences::Head head;
    PreferenceReader in = ShellPreferences::Read(lines, head);
    Shell::TakeHead(App::state(), ShellPreferences::WithinRange(head), paletteWidth);
    // Files of version 2 or less end before the automatic-language line, so their choice stays as
    // it was.
    if (head.version > 2)
        ShellPreferences::ReadAutomatic(in, SabirBasic::state().Langage);
    // The reader's position is the number of lines taken.
    return in.Pos();
}

} // namespace PreferencesFile

} // namespace statistics
