#include "core/OpenRecentModule_200.h"

#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"

#include <QDir>
#include <QFileInfo>

namespace OpenRecentModule_200 {

namespace {

constexpr char kCountLabel[] = "NbrRecents";

const TextRow<State> kTexts[] = {
    {"OpenRecentModule_200.MenuSuppress",
     &State::StrMenuSuppress,
     {"Delete recents files entries", "Effacer les entrées de fichiers récents",
      "Löschen Sie die Einträge der zuletzt Dateien"}},
    {"OpenRecentModule_200.MenuOpenRecent",
     &State::StrMenuOpenRecent,
     {"Open recents...", "Ouvrir récents...", "Zuletzt geöffnete..."}},
};

// A path as the list keeps it: relative paths are made absolute.
QString AbsolutePath(const QString& path)
{
    if (path.isEmpty() || !QDir::isRelativePath(path))
        return path;
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString SubMenuName(int k) { return QString::fromLatin1(MenuItems::SubMenu[k]); }

int EntryShownBy(int k) { return state().NbrRecents - 1 - k; }

void Register() { SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Recents, SetLangageRecent); }

void InitRecents()
{
    State& s = state();
    s.FilePathName.clear();
    s.FileSurName.clear();
    s.NbrRecents = 0;
    s.IndexDefaultRecent = -1;
    UpdateMenu();
}

void AddRecent(const QString& path)
{
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return;
    State& s = state();
    const QString stored = AbsolutePath(path);
    const qsizetype found = s.FilePathName.indexOf(stored);
    if (found >= 0) {
        const qsizetype newest = s.NbrRecents - 1;
        s.FilePathName.swapItemsAt(found, newest);
        s.FileSurName.swapItemsAt(found, newest);
        s.Swapped = true;
    } else {
        s.Swapped = false;
        if (s.NbrRecents >= kMaxRecents) {
            s.FilePathName.removeFirst();
            s.FileSurName.removeFirst();
        }
        s.FilePathName.append(stored);
        s.FileSurName.append(ShortName(stored));
        s.NbrRecents = qint32(s.FilePathName.size());
    }
    UpdateMenu();
}

QString ShortName(const QString& path)
{
    const QStringList fields = path.split(QLatin1Char('/'));
    const qsizetype v = fields.size();
    if (v < 2)
        return fields.last();
    return fields[v - 2] + QLatin1Char('/') + fields[v - 1];
}

void SetLangageRecent()
{
    const int lang = SabirBasic::state().Langage;
    if (!IsKnownLangage(lang))
        return;
    State& s = state();
    ApplyTexts<State>(s, kTexts, lang, SabirBasic::Overrides());
    QMap<QString, QString>& captions = SabirBasic::state().MenuCaptions;
    captions[QString::fromLatin1(MenuItems::MenuSuppress)] = s.StrMenuSuppress;
    captions[QString::fromLatin1(MenuItems::MenuOpenRecent)] = s.StrMenuOpenRecent;
    if (s.Menu)
        s.Menu->SetCaptions();
}

QStringList PreferenceLines()
{
    // A path holding a line break would break every later line: never written.
    QStringList paths;
    for (const QString& path : state().FilePathName)
        if (!path.contains(QLatin1Char('\n')))
            paths << path;
    QStringList lines{QString::fromLatin1(kCountLabel), QString::number(paths.size())};
    lines += paths;
    lines << QString::number(state().IndexDefaultRecent);
    return lines;
}

qsizetype ReadPreferenceLines(const QStringList& lines, qsizetype pos)
{
    InitRecents();
    PreferenceReader in(lines, pos);
    in.Skip();
    // The count never reaches past the last line.
    const qsizetype left = qMax<qsizetype>(in.Left() - 1, 0);
    const qsizetype count = qBound<qsizetype>(0, qsizetype(in.NextInt()), left);
    for (qsizetype i = 0; i < count; ++i)
        AddRecent(in.Next());
    if (in.Left() > 0)
        state().IndexDefaultRecent = in.NextInt();
    UnCheckRecentsMenus();
    return in.Pos();
}

void UpdateMenu()
{
    if (state().Menu)
        state().Menu->Update();
}

void UnCheckRecentsMenus()
{
    if (state().Menu)
        state().Menu->UnCheck();
}

} // namespace OpenRecentModule_200
