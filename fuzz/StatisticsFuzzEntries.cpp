#include "StatisticsFuzzEntries.h"

#include "App.h"
#include "Preferences.h"
#include "PreferencesFile.h"
#include "PreferencesFuzz.h"
#include "StatisticsFixture.h"
#include "Tools.h"

namespace FuzzEntries {

namespace {

const Target kTargets[] = {
    {"statistics_preferences", ReadStatisticsPreferences},
};

} // namespace

std::span<const Target> Targets()
{
    return kTargets;
}

QString ReadStatisticsPreferences(const QByteArray& bytes)
{
    StatisticsFixture fx;
    // The window's left is raised to the tool palette's width; files of
    // version 2 or less have no automatic language line.
    const qint32 paletteWidth = Tools::Instance().width();
    return PreferencesFuzz::Read(
        bytes, fx.boxes,
        {.path = App::state().PrefFile,
         .read = Preferences::Read,
         .lines = PreferencesFile::Lines,
         .readLines = [paletteWidth](const QStringList& lines) { PreferencesFile::ReadLines(lines, paletteWidth); },
         .leastLeft = paletteWidth,
         .automaticSince = 3,
         .outOfRange = [] { return PreferencesFuzz::HeadOutOfRange(App::state().Unit, App::state().Orientation); }});
}

} // namespace FuzzEntries
