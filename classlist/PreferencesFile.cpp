/*
 * Writes and reads the class-list settings after the shell's shared head, each as a label line
 * followed by a value line; ReadLines must take them in the same order that Lines writes them.
 */
#include "classlist/PreferencesFile.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "core/SabirBasic.h"
#include "services/ShellPreferences.h"

namespace classlist {

namespace PreferencesFile {

namespace {
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
} // namespace

QStringList Lines(qint32 top, qint32 left)
{
    const App::State& app = App::state();
    QStringList lines = ShellPreferences::Lines(Shell::Head(app, top, left));
    lines << QStringLiteral("FormattedNames") << flag(AListModule::state().FormattedNames);
    lines << QStringLiteral("PrintSize") << QString::number(app.PrintSize);
    return lines;
}

qsizetype ReadLines(const QStringList& lines, qint32 paletteWidth)
{
    App::State& app = App::state();
    ShellPreferences::Head head;
    PreferenceReader in = ShellPreferences::Read(lines, head);
    Shell::TakeHead(app, head, paletteWidth);
    ShellPreferences::ReadAutomatic(in, SabirBasic::state().Langage);
    in.Skip();
    // Only exactly 1 turns formatting on; any other number, or an empty line, turns it off.
    AListModule::state().FormattedNames = in.NextInt() == 1;
    in.Skip();
    app.PrintSize = in.NextInt();
    // The count of lines taken, which is the position just after the print size.
    return in.Pos();
}

} // namespace PreferencesFile

} // namespace classlist
