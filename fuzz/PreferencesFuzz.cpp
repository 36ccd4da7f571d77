/*
 * Checks that a program's preferences reader turns any bytes into in-range settings that survive
 * being written and read back, and builds that program's seed files. Read drives a Reader: it
 * writes the input where start-up looks and runs the start-up read. It then inspects the shared
 * SabirBasic and OpenRecentModule_200 state the read leaves, and compares two successive rewrites.
 * BesidePalette adapts a reader whose line parser needs the palette's width, and HeadOutOfRange
 * gives the range check programs share. MakeSeeds writes first-start files and damaged copies
 * through the program's own writer, and changes the global language and recent-file state as it
 * goes.
 */
#include "fuzz/PreferencesFuzz.h"

#include "core/AutoLangModule.h"
#include "core/OpenRecentModule_200.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "services/Tools.h"
#include "testsupport/TestSupport.h"

namespace PreferencesFuzz {

QString Read(const QByteArray& bytes, const MessageBoxes::Script& boxes, const Reader& reader)
{
    WriteFile(reader.path, bytes);
    reader.read();
    // Any message box at all fails the input, whatever the bytes held.
    if (!boxes.shown.isEmpty())
        return QStringLiteral("a preferences file that reads was reported");
    const SabirBasic::State& basic = SabirBasic::state();
    // An empty leastLeft leaves the left edge unchecked.
    if (basic.MWTop < 100 || (reader.leastLeft && basic.MWLeft < *reader.leastLeft))
        return QStringLiteral("the window position was not raised");
    const OpenRecentModule_200::State& recents = OpenRecentModule_200::state();
    if (recents.NbrRecents < 0 || recents.NbrRecents > OpenRecentModule_200::kMaxRecents
        || recents.FilePathName.size() != recents.NbrRecents)
        return QStringLiteral("the recent files do not hold their count");
    if (const QString broken = reader.outOfRange ? reader.outOfRange() : QString(); !broken.isEmpty())
        return broken;

    // Writes with the window position the read produced, so a file whose position was raised
    // writes the raised values.
    const auto written = [&] { return PreferenceReader::Bytes(reader.lines(basic.MWTop, basic.MWLeft)); };
    QByteArray first = written();
    PreferenceReader version(PreferenceReader::Lines(bytes));
    version.Skip();
    // A file older than automaticSince gets one extra read and write first, so the comparison
    // below starts from the file once it has settled.
    if (reader.automaticSince && version.NextInt() < *reader.automaticSince) {
        reader.readLines(PreferenceReader::Lines(first));
        first = written();
    }
    // The round trip: reading the first rewrite and writing it again must give the same bytes.
    reader.readLines(PreferenceReader::Lines(first));
    if (written() != first)
        return QStringLiteral("a written preferences file reads back into another");
    return QString();
}

Reader BesidePalette(Reader reader, qsizetype (*readLines)(const QStringList& lines, qint32 paletteWidth))
{
    const qint32 paletteWidth = Tools::Instance().width();
    // The palette's width is taken once, when the reader is built, and the count readLines returns
    // is dropped.
    reader.readLines = [readLines, paletteWidth](const QStringList& lines) { readLines(lines, paletteWidth); };
    reader.leastLeft = paletteWidth;
    return reader;
}

// Both ends count: Within(2, 1, 2) is true.
bool Within(qint32 value, qint32 low, qint32 high) { return value >= low && value <= high; }

QString HeadOutOfRange(qint32 unit, qint32 orientation)
{
    return IsKnownLangage(SabirBasic::state().Langage) && Within(unit, 0, 1) && Within(orientation, 1, 2)
               ? QString()
               : QStringLiteral("a value out of its range was kept");
}

Seeds MakeSeeds(const Lines& lines, const SeedLines& program)
{
    auto file = [](const QStringList& fileLines) { return PreferenceReader::Bytes(fileLines); };
    // Set before the defaults are written, so every seed built from them shares these settings.
    AutoLangModule::state().Automatic = true;
    OpenRecentModule_200::InitRecents();
    const QStringList defaults = lines(144, 290);
    const auto damaged = [&](qsizetype kept, const Changes& changes) {
        // A kept of -1 keeps every line, as QList::mid does; each change's index must lie within
        // the lines kept.
        QStringList damagedLines = defaults.mid(0, kept);
        for (const auto& [index, text] : changes)
            damagedLines[index] = text;
        return file(damagedLines);
    };
    Seeds seeds = {
        {"seed-first-start", file(defaults)},
        {"seed-empty", QByteArray()},
        {"seed-letters-in-values", damaged(-1, program.letters)},
        {"seed-values-out-of-range", damaged(-1, program.outOfRange)},
        {"seed-cr-lf", file(defaults).replace("\n", "\r\n")},
        {"seed-no-last-line-end", file(defaults).chopped(1)},
    };
    if (program.older)
        seeds.append({"seed-version-" + QByteArray::number(program.older->version),
                      damaged(program.older->lines, {{1, QString::number(program.older->version)}})});
    for (const Damaged& d : program.own)
        seeds.append({d.name, damaged(d.lines, d.changes)});

    OpenRecentModule_200::AddRecent(QStringLiteral("/home/teacher/Documents/QuimbalestradonData/CM1 été.orv"));
    OpenRecentModule_200::AddRecent(QStringLiteral("/home/teacher/Documents/QuimbalestradonData/CE2.orv"));
    // Written again after the recents were added, so these lines carry them.
    QStringList withRecents = lines(144, 290);
    seeds.append({"seed-two-recent-lists", file(withRecents)});
    withRecents[14] = QStringLiteral("1000");
    seeds.append({"seed-count-that-lies", file(withRecents)});
    return seeds;
}

} // namespace PreferencesFuzz
