#include "statistics/PreferencesFile.h"

#include "statistics/App.h"
#include "core/SabirBasic.h"
#include "services/ShellPreferences.h"

namespace statistics {

namespace PreferencesFile {

QStringList Lines(qint32 top, qint32 left)
{
    return ShellPreferences::Lines(Shell::Head(App::state(), top, left));
}

void ReadLines(const QStringList& lines, qint32 paletteWidth)
{
    App::State& app = App::state();
    SabirBasic::State& basic = SabirBasic::state();
    ShellPreferences::Head head;
    PreferenceReader in = ShellPreferences::Read(lines, head);
    head = ShellPreferences::WithinRange(head);
    app.Longueur = head.length;
    app.Scale = app.Longueur / 500;
    app.Unit = head.unit;
    basic.Langage = head.langage;
    app.Orientation = head.orientation;
    basic.MWTop = qMax(100, head.top);
    basic.MWLeft = qMax(paletteWidth, head.left);
    if (head.version > 2)
        ShellPreferences::ReadAutomatic(in, basic.Langage);
}

} // namespace PreferencesFile

} // namespace statistics
