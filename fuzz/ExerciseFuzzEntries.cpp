#include "fuzz/FuzzEntries.h"

#include "exercise/App.h"
#include "exercise/Preferences.h"
#include "exercise/PreferencesFile.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "fuzz/PreferencesFuzz.h"

using namespace exercise;

namespace FuzzEntries {

namespace {

using PreferencesFuzz::Within;

// The exercise program's ranges: the head's, a length above 0, the number of
// operations and the twelve maxima.
QString outOfRange()
{
    const App::State& app = App::state();
    if (const QString broken = PreferencesFuzz::HeadOutOfRange(app.Unit, app.Orientation); !broken.isEmpty())
        return broken;
    if (!(app.Longueur > 0))
        return QStringLiteral("a value out of its range was kept");
    if (!Within(app.NbrMaxEssais, 1, 50))
        return QStringLiteral("a number of operations out of its range was kept");
    const QuimbalModule::State& m = QuimbalModule::state();
    for (const QuimbalModule::LevelValues* values : {&m.gAddMax, &m.gSubMax, &m.gMulMax, &m.gDivMax})
        for (qint32 v : *values)
            if (!Within(v, 10, 99))
                return QStringLiteral("a maximum out of its range was kept");
    return QString();
}

} // namespace

QString ReadExercisePreferences(const QByteArray& bytes)
{
    ExerciseFixture fx;
    // The window's left is kept as the file has it; files of version 2 or
    // less have no automatic language line.
    return PreferencesFuzz::Read(bytes, fx.boxes,
                                 {.path = App::state().PrefFile,
                                  .read = Preferences::Read,
                                  .lines = PreferencesFile::Lines,
                                  .readLines = PreferencesFile::ReadLines,
                                  .automaticSince = 3,
                                  .outOfRange = outOfRange});
}

} // namespace FuzzEntries
