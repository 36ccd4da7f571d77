// Writes the seed inputs of the statistics program's fuzz targets into
// <corpus>/<target>/seed-*: the preferences files its writer makes, and a few
// damaged ones made from them; class folders with results files the library
// writes beside links, sub-folders, FIFOs, a device, a socket and odd names. Run it again after the writer changes:
//     fuzz_statistics_seeds fuzz/corpus-statistics
#include "statistics/PreferencesFile.h"
#include "fuzz/PreferencesFuzz.h"
#include "statistics/tests/StatisticsFixture.h"
#include "fuzz/StatisticsFuzzEntries.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using namespace statistics;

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

// The content of a regular file entry: its 16-bit length, then its bytes.
QByteArray sized(const QByteArray& content)
{
    QByteArray bytes;
    bytes.append(char(content.size() >> 8)).append(char(content.size() & 0xff));
    return bytes + content;
}

Seeds folderSeeds()
{
    using FuzzEntries::FolderEntry;
    const QByteArray results = sized(ResultsFile::Write(
        StatisticsFixture::MakeSeries("Anna", "Dupont", QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)), "2",
                                      StatisticsFixture::MakeRecords(4, {1, 2}, 9)),
        false));
    const QByteArray one = FolderEntry(0, "DuAn(07-05-09 14h32mn7s", true, results);
    return {
        {"seed-one-results-file", one},
        {"seed-special-entries", one + FolderEntry(2, "FiFo(07-05-09 14h32mn7s", true)
                                     + FolderEntry(3, "LiFi(07-05-09 14h32mn7s", true, "\x01")
                                     + FolderEntry(3, "LiRe(07-05-09 14h32mn7s", true, "\x03")
                                     + FolderEntry(1, "Old(1", true) + FolderEntry(4, "Gone(1", true)
                                     + FolderEntry(5, "Out(1", true) + FolderEntry(6, "ZeRo(1", true)
                                     + FolderEntry(7, "So(1", true)},
        {"seed-odd-names", FolderEntry(0, ":)An(07-05-09 14h32mn7s", true, results)
                               + FolderEntry(0, "Ma\xc9l\xe8ve(08-05-09 14h32mn7s", true, results)
                               + FolderEntry(0, "notes", false, sized("text"))
                               + FolderEntry(0, "Damaged(1", true, sized(results.mid(2, 40)))},
        {"seed-folder-in-folder", FolderEntry(1, "Sub", false) + FolderEntry(3, "Up(1", true, "\x01")},
    };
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
    const bool written = WriteSeeds(corpus, "statistics_folder", folderSeeds())
                         && WriteSeeds(corpus, "statistics_preferences", preferencesSeeds());
    return written ? 0 : 1;
}
