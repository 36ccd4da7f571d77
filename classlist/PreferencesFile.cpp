#include "PreferencesFile.h"

#include "AListModule.h"
#include "App.h"
#include "AutoLangModule.h"
#include "OpenRecentModule_200.h"
#include "PreferenceReader.h"
#include "SabirBasic.h"
#include "SparkleModule.h"

namespace PreferencesFile {

namespace {
const QString kLengthMask = QStringLiteral("###.00000");
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QStringList Lines(qint32 top, qint32 left)
{
    const App::State& app = App::state();
    QStringList lines{QStringLiteral("PrefsVersion"),
                      QString::number(app.PrefVersion),
                      QStringLiteral("Ref Length"),
                      PreferenceReader::RealLine(app.Longueur, kLengthMask),
                      QStringLiteral("Units"),
                      QString::number(app.Unit),
                      QStringLiteral("Langage"),
                      QString::number(SabirBasic::state().Langage),
                      QStringLiteral("Orientation"),
                      QString::number(app.Orientation),
                      QStringLiteral("Old MW position"),
                      QString::number(top),
                      QString::number(left)};
    lines += OpenRecentModule_200::PreferenceLines();
    SparkleModule::WriteCheckStartPrefs(lines);
    lines << flag(AutoLangModule::state().Automatic);
    lines << QStringLiteral("FormattedNames") << flag(AListModule::state().FormattedNames);
    lines << QStringLiteral("PrintSize") << QString::number(app.PrintSize);
    return lines;
}

void ReadLines(const QStringList& lines, qint32 paletteWidth)
{
    App::State& app = App::state();
    SabirBasic::State& basic = SabirBasic::state();
    PreferenceReader in(lines);
    in.Skip();
    in.Next();
    in.Skip();
    app.Longueur = in.NextReal();
    app.Scale = app.Longueur / 500;
    in.Skip();
    app.Unit = in.NextInt();
    in.Skip();
    basic.Langage = in.NextInt();
    in.Skip();
    app.Orientation = in.NextInt();
    in.Skip();
    basic.MWTop = qMax(100, in.NextInt());
    basic.MWLeft = qMax(paletteWidth, in.NextInt());

    const qsizetype afterRecents = OpenRecentModule_200::ReadPreferenceLines(lines, in.Pos());
    in = PreferenceReader(lines, SparkleModule::ReadCheckStartPrefs(lines, afterRecents));
    if (in.NextInt() == 1)
        basic.Langage = AutoLangModule::GetAutomaticLangage();
    else
        AutoLangModule::state().Automatic = false;
    in.Skip();
    AListModule::state().FormattedNames = in.NextInt() == 1;
    in.Skip();
    app.PrintSize = in.NextInt();
}

} // namespace PreferencesFile
