/*
 * Writes and reads the program's own preference lines after the shared head: the competition flag,
 * the operation count and twelve maxima, each behind a title line. Reading goes by the format
 * version, so older files stop early. A number out of range falls back to its default.
 */
#include "exercise/PreferencesFile.h"

#include "core/AutoLangModule.h"
#include "core/SabirBasic.h"
#include "exercise/App.h"
#include "exercise/QuimbalModule.h"
#include "services/ShellPreferences.h"

#include <array>
#include <limits>

namespace exercise {

namespace PreferencesFile {

namespace {

// Replaces a read reference length below kLeastLength.
constexpr double kDefaultLength = 135;
// The least length the file can hold: five decimals.
constexpr double kLeastLength = 0.00001;
constexpr qint32 kDefaultOperations = 10;

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The twelve maxima in file order: the four operations of level 0, then 1, then 2.
std::array<qint32*, 12> maxima(QuimbalModule::State& m)
{
    std::array<qint32*, 12> entries{};
    // Example: level 1 fills slots 4 to 7 with its addition, subtraction, multiplication and
    // division maxima.
    for (size_t level = 0; level < 3; ++level) {
        entries[level * 4] = &m.gAddMax[level];
        entries[level * 4 + 1] = &m.gSubMax[level];
        entries[level * 4 + 2] = &m.gMulMax[level];
        entries[level * 4 + 3] = &m.gDivMax[level];
    }
    return entries;
}

qint32 within(qint32 value, qint32 low, qint32 high, qint32 fallback)
{
    // Both bounds are inclusive: with 1 to 50, 50 is kept and 51 gives the fallback.
    return value >= low && value <= high ? value : fallback;
}

} // namespace

QStringList Lines(qint32 top, qint32 left)
{
    const App::State& app = App::state();
    QStringList lines = ShellPreferences::Lines(Shell::Head(app, top, left));
    // Each value follows its title line, which ReadLines passes over with Skip.
    lines << QStringLiteral("OkForCompetition") << flag(app.OkForCompetition);
    lines << QStringLiteral("Nombre de questions") << QString::number(app.NbrMaxEssais);
    lines << QStringLiteral("Difficulty parameters");
    for (const qint32* value : maxima(QuimbalModule::state()))
        lines << QString::number(*value);
    return lines;
}

qsizetype ReadLines(const QStringList& lines)
{
    App::State& app = App::state();
    ShellPreferences::Head head;
    PreferenceReader in = ShellPreferences::Read(lines, head);
    head = ShellPreferences::WithinRange(head);
    const qint32 version = head.version;
    head.length = head.length >= kLeastLength ? head.length : kDefaultLength;
    // The left edge is kept as read.
    Shell::TakeHead(app, head, std::numeric_limits<qint32>::min());
    // A section is read only when the version says the file has it, and Skip steps over its title
    // line before the value.
    if (version > 2)
        ShellPreferences::ReadAutomatic(in, SabirBasic::state().Langage);
    if (version > 3) {
        in.Skip();
        app.OkForCompetition = in.Next() == QLatin1String("1");
    }
    if (version > 4) {
        in.Skip();
        app.NbrMaxEssais = within(in.NextInt(), 1, 50, kDefaultOperations);
    }
    if (version > 5) {
        in.Skip();
        const auto entries = maxima(QuimbalModule::state());
        for (size_t i = 0; i < entries.size(); ++i)
            *entries[i] = within(in.NextInt(), 10, 99, QuimbalModule::DefaultMaximum(qint32(i % 4), qint32(i / 4)));
    }
    // The count of lines taken, which stops earlier for older versions.
    return in.Pos();
}

} // namespace PreferencesFile

} // namespace exercise
