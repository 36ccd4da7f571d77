#include "PreferencesFile.h"

#include "App.h"
#include "AutoLangModule.h"
#include "OpenRecentModule_200.h"
#include "PreferenceReader.h"
#include "QuimbalModule.h"
#include "SabirBasic.h"
#include "SparkleModule.h"

#include <array>

namespace PreferencesFile {

namespace {

const QString kLengthMask = QStringLiteral("###.00000");
constexpr double kDefaultLength = 135;
// The least length the file can hold: five decimals.
constexpr double kLeastLength = 0.00001;
constexpr qint32 kDefaultOperations = 10;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The twelve maxima in file order: the four operations of level 0, then 1, then 2.
std::array<qint32*, 12> maxima(QuimbalModule::State& m)
{
    std::array<qint32*, 12> entries{};
    for (size_t level = 0; level < 3; ++level) {
        entries[level * 4] = &m.gAddMax[level];
        entries[level * 4 + 1] = &m.gSubMax[level];
        entries[level * 4 + 2] = &m.gMulMax[level];
        entries[level * 4 + 3] = &m.gDivMax[level];
    }
    return entries;
}

qint32 within(qint32 value, qint32 low, qint32 high, qint32 fallback)
{
    return value >= low && value <= high ? value : fallback;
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
    lines << QStringLiteral("OkForCompetition") << flag(app.OkForCompetition);
    lines << QStringLiteral("Nombre de questions") << QString::number(app.NbrMaxEssais);
    lines << QStringLiteral("Difficulty parameters");
    for (const qint32* value : maxima(QuimbalModule::state()))
        lines << QString::number(*value);
    return lines;
}

void ReadLines(const QStringList& lines)
{
    App::State& app = App::state();
    SabirBasic::State& basic = SabirBasic::state();
    PreferenceReader in(lines);
    in.Skip();
    const qint32 version = in.NextInt();
    in.Skip();
    app.Longueur = in.NextReal();
    if (!(app.Longueur >= kLeastLength))
        app.Longueur = kDefaultLength;
    app.Scale = app.Longueur / 500;
    in.Skip();
    app.Unit = within(in.NextInt(), 0, 1, 0);
    in.Skip();
    basic.Langage = within(in.NextInt(), 0, 2, AutoLangModule::kAutoLangage().toInt());
    in.Skip();
    app.Orientation = within(in.NextInt(), 1, 2, 1);
    in.Skip();
    basic.MWTop = qMax(100, in.NextInt());
    basic.MWLeft = in.NextInt();

    const qsizetype afterRecents = OpenRecentModule_200::ReadPreferenceLines(lines, in.Pos());
    in = PreferenceReader(lines, SparkleModule::ReadCheckStartPrefs(lines, afterRecents));
    if (version > 2) {
        if (in.NextInt() == 1) {
            AutoLangModule::state().Automatic = true;
            basic.Langage = AutoLangModule::GetAutomaticLangage();
        } else {
            AutoLangModule::state().Automatic = false;
        }
    }
    if (version > 3) {
        in.Skip();
        app.OkForCompetition = in.Next() == QLatin1String("1");
    }
    if (version > 4) {
        in.Skip();
        app.NbrMaxEssais = within(in.NextInt(), 1, 50, kDefaultOperations);
    }
    if (version > 5) {
        in.Skip();
        const auto entries = maxima(QuimbalModule::state());
        for (size_t i = 0; i < entries.size(); ++i)
            *entries[i] = within(in.NextInt(), 10, 99, QuimbalModule::DefaultMaximum(qint32(i % 4), qint32(i / 4)));
    }
}

} // namespace PreferencesFile
