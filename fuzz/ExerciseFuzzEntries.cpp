#include "ExerciseFuzzEntries.h"

#include "App.h"
#include "ExerciseFixture.h"
#include "OpenRecentModule_200.h"
#include "PreferenceReader.h"
#include "Preferences.h"
#include "PreferencesFile.h"
#include "QuimbalModule.h"
#include "SabirBasic.h"
#include "TestSupport.h"

namespace FuzzEntries {

namespace {

const Target kTargets[] = {
    {"exercise_preferences", ReadExercisePreferences},
};

bool within(qint32 value, qint32 low, qint32 high)
{
    return value >= low && value <= high;
}

} // namespace

std::span<const Target> Targets()
{
    return kTargets;
}

QString ReadExercisePreferences(const QByteArray& bytes)
{
    ExerciseFixture fx;
    WriteFile(App::state().PrefFile, bytes);
    Preferences::Read();
    if (!fx.boxes.shown.isEmpty())
        return QStringLiteral("a preferences file that reads was reported");
    const App::State& app = App::state();
    const SabirBasic::State& basic = SabirBasic::state();
    if (basic.MWTop < 100 || !within(basic.Langage, 0, 2) || !within(app.Unit, 0, 1)
        || !within(app.Orientation, 1, 2) || !(app.Longueur > 0))
        return QStringLiteral("a value out of its range was kept");
    if (!within(app.NbrMaxEssais, 1, 50))
        return QStringLiteral("a number of operations out of its range was kept");
    const QuimbalModule::State& m = QuimbalModule::state();
    for (const QuimbalModule::LevelValues* values : {&m.gAddMax, &m.gSubMax, &m.gMulMax, &m.gDivMax})
        for (qint32 v : *values)
            if (!within(v, 10, 99))
                return QStringLiteral("a maximum out of its range was kept");
    const OpenRecentModule_200::State& recents = OpenRecentModule_200::state();
    if (recents.NbrRecents < 0 || recents.NbrRecents > OpenRecentModule_200::kMaxRecents
        || recents.FilePathName.size() != recents.NbrRecents)
        return QStringLiteral("the recent files do not hold their count");

    // What was read, written with the window where the file said, reads back
    // into the same file. A file of version 2 or less has no automatic
    // language line: the flag keeps its start-up value beside the language the
    // file names, so its first rewrite (version 6) is where it settles.
    QByteArray written = PreferenceReader::Bytes(PreferencesFile::Lines(basic.MWTop, basic.MWLeft));
    PreferenceReader version(PreferenceReader::Lines(bytes));
    version.Skip();
    if (version.NextInt() <= 2) {
        PreferencesFile::ReadLines(PreferenceReader::Lines(written));
        written = PreferenceReader::Bytes(PreferencesFile::Lines(basic.MWTop, basic.MWLeft));
    }
    PreferencesFile::ReadLines(PreferenceReader::Lines(written));
    if (PreferenceReader::Bytes(PreferencesFile::Lines(basic.MWTop, basic.MWLeft)) != written)
        return QStringLiteral("a written preferences file reads back into another");
    return QString();
}

} // namespace FuzzEntries
