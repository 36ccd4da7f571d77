// Writes the seed inputs of the exercise program's fuzz targets into
// <corpus>/<target>/seed-*: the preferences files its writer makes, and a few
// damaged ones made from them. Run it again after the writer changes:
//     fuzz_exercise_seeds fuzz/corpus-exercise
#include "App.h"
#include "AutoLangModule.h"
#include "ExerciseFixture.h"
#include "FuzzSeeds.h"
#include "OpenRecentModule_200.h"
#include "PreferenceReader.h"
#include "PreferencesFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

Seeds preferencesSeeds()
{
    auto file = [](const QStringList& lines) { return PreferenceReader::Bytes(lines); };
    AutoLangModule::state().Automatic = true;
    OpenRecentModule_200::InitRecents();
    const QStringList defaults = PreferencesFile::Lines(144, 290);
    OpenRecentModule_200::AddRecent(QStringLiteral("/home/teacher/Documents/QuimbalestradonData/CM1 été.orv"));
    OpenRecentModule_200::AddRecent(QStringLiteral("/home/teacher/Documents/QuimbalestradonData/CE2.orv"));
    const QStringList withRecents = PreferencesFile::Lines(144, 290);
    QStringList lying = withRecents;
    lying[14] = QStringLiteral("1000");
    QStringList letters = defaults;
    letters[3] = QStringLiteral("12,5cm");
    letters[7] = QStringLiteral("fr");
    letters[22] = QStringLiteral("12 questions");
    letters[30] = QStringLiteral("x");
    QStringList outOfRange = defaults;
    outOfRange[3] = QStringLiteral("-1.00000");
    outOfRange[5] = QStringLiteral("2");
    outOfRange[7] = QStringLiteral("7");
    outOfRange[9] = QStringLiteral("3");
    outOfRange[22] = QStringLiteral("51");
    outOfRange[24] = QStringLiteral("9");
    outOfRange[35] = QStringLiteral("100");
    QStringList version3 = defaults.mid(0, 19);
    version3[1] = QStringLiteral("3");
    return {
        {"seed-first-start", file(defaults)},
        {"seed-two-recent-lists", file(withRecents)},
        {"seed-empty", QByteArray()},
        {"seed-version-3", file(version3)},
        {"seed-cut-in-the-maxima", file(defaults.mid(0, 30))},
        {"seed-count-that-lies", file(lying)},
        {"seed-letters-in-values", file(letters)},
        {"seed-values-out-of-range", file(outOfRange)},
        {"seed-cr-lf", file(defaults).replace("\n", "\r\n")},
        {"seed-no-last-line-end", file(defaults).chopped(1)},
    };
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_exercise_seeds <corpus folder>\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    ExerciseFixture fx;
    return WriteSeeds(corpus, "exercise_preferences", preferencesSeeds()) ? 0 : 1;
}
