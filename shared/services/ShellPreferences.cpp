/*
 * Writes and reads the head of the preferences file as label and value lines. It then hands the
 * rest to the recent-files and update modules, each continuing from the position the one before
 * reached. Lines and Read must keep the same order, or every later value is read from the wrong
 * line.
 */
#include "services/ShellPreferences.h"

#include "core/AutoLangModule.h"
#include "core/ClassLib.h"
#include "core/OpenRecentModule_200.h"
#include "core/TextTable.h"
#include "services/SparkleModule.h"

namespace ShellPreferences {

QStringList Lines(const Head& head)
{
    // The position label is followed by two values, top then left, with no label between them.
    QStringList lines{
        QStringLiteral("PrefsVersion"),    QString::number(head.version),
        QStringLiteral("Ref Length"),      PreferenceReader::RealLine(head.length, QStringLiteral("###.00000")),
        QStringLiteral("Units"),           QString::number(head.unit),
        QStringLiteral("Langage"),         QString::number(head.langage),
        QStringLiteral("Orientation"),     QString::number(head.orientation),
        QStringLiteral("Old MW position"), QString::number(head.top),
        QString::number(head.left)};
    lines += OpenRecentModule_200::PreferenceLines();
    SparkleModule::WriteCheckStartPrefs(lines);
    // The automatic language's flag is the last shared line, and the one ReadAutomatic reads.
    lines << (AutoLangModule::state().Automatic ? QStringLiteral("1") : QStringLiteral("0"));
    return lines;
}

Head WithinRange(Head head)
{
    // Out-of-range values fall back to a default. For example, unit 2 becomes 0, orientation 0
    // becomes 1, and an unknown language becomes the automatic one.
    if (head.unit != 0 && head.unit != 1)
        head.unit = 0;
    if (!IsKnownLangage(head.langage))
        head.langage = AutoLangModule::kAutoLangage().toInt();
    if (head.orientation != 1 && head.orientation != 2)
        head.orientation = 1;
    return head;
}

PreferenceReader Read(const QStringList& lines, Head& head)
{
    PreferenceReader in(lines);
    // Each Skip passes over a label line before its value.
    in.Skip();
    head.version = in.NextInt();
    in.Skip();
    head.length = in.NextReal();
    in.Skip();
    head.unit = in.NextInt();
    in.Skip();
    head.langage = in.NextInt();
    in.Skip();
    head.orientation = in.NextInt();
    in.Skip();
    head.top = in.NextInt();
    // Read straight after top, with no Skip, because both values share the one position label.
    head.left = in.NextInt();
    const qsizetype afterRecents = OpenRecentModule_200::ReadPreferenceLines(lines, in.Pos());
    // The recent files go on from the reader's position, and the update pair from where they end.
    // The reader returned starts after that pair.
    return PreferenceReader(lines, SparkleModule::ReadCheckStartPrefs(lines, afterRecents));
}

void ReadAutomatic(PreferenceReader& in, qint32& langage)
{
    // The line's number as it stands: "1.0" is automatic, "1.5" is not.
    if (ClassLib::Val(in.Next()) == 1.0)
        langage = AutoLangModule::GetAutomaticLangage();
    else
        AutoLangModule::state().Automatic = false;
}

} // namespace ShellPreferences
