// Writes the seed inputs of the exercise program's fuzz targets into
// <corpus>/<target>/seed-*: the preferences files its writer makes, and a few
// damaged ones made from them. Run it again after the writer changes:
//     fuzz_exercise_seeds fuzz/corpus-exercise
#include "exercise/tests/ExerciseFixture.h"
#include "exercise/PreferencesFile.h"
#include "fuzz/PreferencesFuzz.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using namespace exercise;

namespace {

Seeds preferencesSeeds()
{
    return PreferencesFuzz::MakeSeeds(PreferencesFile::Lines,
                                      {.letters = {{3, "12,5cm"}, {7, "fr"}, {22, "12 questions"}, {30, "x"}},
                                       .outOfRange = {{3, "-1.00000"},
                                                      {5, "2"},
                                                      {7, "7"},
                                                      {9, "3"},
                                                      {22, "51"},
                                                      {24, "9"},
                                                      {35, "100"}},
                                       .older = PreferencesFuzz::Older{3, 19},
                                       .own = {{"seed-cut-in-the-maxima", 30, {}}}});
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
