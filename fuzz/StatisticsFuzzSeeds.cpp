// Writes the seed inputs of the statistics program's fuzz targets into
// <corpus>/<target>/seed-*: the preferences files its writer makes, and a few
// damaged ones made from them. Run it again after the writer changes:
//     fuzz_statistics_seeds fuzz/corpus-statistics
#include "PreferencesFile.h"
#include "PreferencesFuzz.h"
#include "StatisticsFixture.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

// The file of a first start: the head (0 to 12), the recent files (13 to 15),
// the update check pair (16, 17) and the automatic language (18).
Seeds preferencesSeeds()
{
    return PreferencesFuzz::MakeSeeds(
        PreferencesFile::Lines,
        {.letters = {{3, "12,5cm"}, {7, "fr"}, {11, "haut"}, {18, "oui"}},
         .outOfRange = {{3, "-1.00000"}, {5, "2"}, {7, "7"}, {9, "3"}, {11, "-40"}, {12, "-300"}},
         .older = PreferencesFuzz::Older{2, 18},
         .own = {{"seed-version-2-with-an-automatic-line", -1, {{1, "2"}}},
                 {"seed-cut-in-the-window-position", 12, {}},
                 {"seed-huge-values", -1, {{3, "1e308"}, {7, "99999999999"}, {11, "2147483648"}, {12, "-2147483649"}}}}});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_statistics_seeds <corpus folder>\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    StatisticsFixture fx;
    return WriteSeeds(corpus, "statistics_preferences", preferencesSeeds()) ? 0 : 1;
}
