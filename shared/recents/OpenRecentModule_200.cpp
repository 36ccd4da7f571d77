/*
 * Keeps the recent-files list as two parallel string lists in the module state, oldest entry
 * first, and mirrors it onto a fixed set of kMaxRecents submenu items that AttachMenu creates
 * once. AddRecent and DoMenuRecents change the list, then call UpdateMenu, which makes item k show
 * entry NbrRecents-1-k. ReadPreferenceLines refills the list through AddRecent, so restored
 * entries follow the same rules as new ones. SetLangageRecent puts its captions both on attached
 * items and in SabirBasic's MenuCaptions, where AttachMenu looks them up later.
 */
#include "OpenRecentModule_200.h"

#include "ClassLib.h"
#include "MessageBox.h"
#include "ProgramModule.h"
#include "SabirBasic.h"
#include "TextTable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace OpenRecentModule_200 {

namespace {

// Label that opens the block PreferenceLines writes; ReadPreferenceLines skips this line without
// checking it.
constexpr char kCountLabel[] = "NbrRecents";

// Captions the items carry until a language routine names them.
constexpr char kDesignOpenRecent[] = "Open recents";
constexpr char kDesignSuppress[] = "Delete recents";

// Rows ApplyTexts reads: the key, the State member it fills, and one caption per language index.
const TextRow<State> kTexts[] = {
    {"OpenRecentModule_200.MenuSuppress", &State::StrMenuSuppress,
     {"Delete recents files entries", "Effacer les entrées de fichiers récents",
      "Löschen Sie die Einträge der zuletzt Dateien"}},
    {"OpenRecentModule_200.MenuOpenRecent", &State::StrMenuOpenRecent,
     {"Open recents...", "Ouvrir récents...", "Zuletzt geöffnete..."}},
};

// The entry that recent item k shows: the newest entry on item 0.
int EntryShownBy(int k)
{
    // With 3 entries, item 0 shows entry 2 and item 2 shows entry 0; an item at or past NbrRecents
    // gives a negative index, which DoMenuRecents refuses.
    return state().NbrRecents - 1 - k;
}

// A path as the list keeps it: relative paths are made absolute.
QString AbsolutePath(const QString& path)
{
    // A relative path is resolved against the process's current directory, so AddRecent's indexOf
    // always compares absolute forms.
    if (path.isEmpty() || !QDir::isRelativePath(path))
        return path;
    return QFileInfo(path).absoluteFilePath();
}

void SetVisible(QAction* item, bool visible)
{
    // Items are QPointers that are null before AttachMenu or once their menu is deleted.
    if (item)
        item->setVisible(visible);
}

// The caption of an item the language routines own, or its design caption.
QString OwnedCaption(const char* item, const char* design)
{
    // Falls back to the design caption until SetLangageRecent has stored one under the item's
    // name.
    return SabirBasic::state().MenuCaptions.value(QString::fromLatin1(item), QString::fromLatin1(design));
}

} // namespace

QString SubMenuName(int k)
{
    return QStringLiteral("SubMenu%1").arg(k);
}

void Register()
{
    SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Recents, SetLangageRecent);
}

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
        // Swaps rather than moves: adding a to [a, b, c] gives [c, b, a], so c becomes entry 0,
        // the next to be dropped; NbrRecents stays the same.
        s.FilePathName.swapItemsAt(found, newest);
        s.FileSurName.swapItemsAt(found, newest);
        s.Swapped = true;
    } else {
        s.Swapped = false;
        // The oldest entry goes before the append, so the count never passes kMaxRecents.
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
    // /home/u/classes/a.txt gives classes/a.txt; /a.txt gives /a.txt, its folder field being
    // empty; a path with no slash comes back whole.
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
    // Stored here so that an AttachMenu run later names its items in this language through
    // OwnedCaption.
    captions[QString::fromLatin1(kMenuSuppress)] = s.StrMenuSuppress;
    captions[QString::fromLatin1(kMenuOpenRecent)] = s.StrMenuOpenRecent;
    if (s.Menu.suppress)
        s.Menu.suppress->setText(s.StrMenuSuppress);
    if (s.Menu.openRecent)
        s.Menu.openRecent->setText(s.StrMenuOpenRecent);
}

QStringList PreferenceLines()
{
    const State& s = state();
    QStringList lines{QString::fromLatin1(kCountLabel), QString::number(s.NbrRecents)};
    lines += s.FilePathName;
    lines << QString::number(s.IndexDefaultRecent);
    return lines;
}

qsizetype ReadPreferenceLines(const QStringList& lines, qsizetype pos)
{
    InitRecents();
    auto next = [&]() -> QString { return pos < lines.size() ? lines[pos++] : QString(); };
    next();
    // Counts the lines after the count line: for [NbrRecents, 3, p1, p2] read from 0 this is 2, so
    // only p1 and p2 are read, pos ends at 4 and IndexDefaultRecent stays -1.
    const qsizetype left = qMax<qsizetype>(lines.size() - pos - 1, 0);
    const qsizetype stated = ClassLib::ToInt32(ClassLib::Val(next()));
    const qsizetype count = qBound<qsizetype>(0, stated, left);
    // Saved oldest first, so appending in turn restores the saved order.
    for (qsizetype i = 0; i < count; ++i)
        AddRecent(next());
    if (pos < lines.size())
        state().IndexDefaultRecent = ClassLib::ToInt32(ClassLib::Val(next()));
    // Clears the mark AddRecent's UpdateMenu put on item 0.
    UnCheckRecentsMenus();
    return pos;
}

void AttachMenu(QMenu* fileMenu, QAction* before)
{
    MenuItems& items = state().Menu;
    auto* sub = new QMenu(OwnedCaption(kMenuOpenRecent, kDesignOpenRecent), fileMenu);
    items.openRecent = fileMenu->insertMenu(before, sub);
    items.openRecent->setObjectName(QString::fromLatin1(kMenuOpenRecent));
    for (int k = 0; k < kMaxRecents; ++k) {
        // Every item exists from now on with a placeholder caption; UpdateMenu only renames, shows
        // or hides it.
        QAction* item = sub->addAction(QStringLiteral("M%1").arg(k));
        item->setObjectName(SubMenuName(k));
        item->setCheckable(true);
        // The item as context object ends the connection with the item; k maps to an entry only
        // when the item is chosen.
        QObject::connect(item, &QAction::triggered, item, [k] { DoMenuRecents(k); });
        items.recent[size_t(k)] = item;
    }
    items.separator = sub->addSeparator();
    items.separator->setObjectName(QString::fromLatin1(kUntitledSeparator));
    items.suppress = sub->addAction(OwnedCaption(kMenuSuppress, kDesignSuppress));
    items.suppress->setObjectName(QString::fromLatin1(kMenuSuppress));
    UpdateMenu();
}

QAction* MenuItem(const QString& name)
{
    const MenuItems& items = state().Menu;
    if (name == QLatin1String(kMenuOpenRecent))
        return items.openRecent;
    if (name == QLatin1String(kUntitledSeparator))
        return items.separator;
    if (name == QLatin1String(kMenuSuppress))
        return items.suppress;
    for (int k = 0; k < kMaxRecents; ++k)
        if (name == SubMenuName(k))
            return items.recent[size_t(k)];
    return nullptr;
}

void SetPreferencesWriter(std::function<void()> write)
{
    state().WritePreferences = std::move(write);
}

void UpdateMenu()
{
    const State& s = state();
    const MenuItems& items = s.Menu;
    for (const QPointer<QAction>& item : items.recent)
        SetVisible(item, false);
    SetVisible(items.suppress, false);
    SetVisible(items.separator, false);
    UnCheckRecentsMenus();
    const int n = s.NbrRecents;
    if (n < 1) {
        SetVisible(items.openRecent, false);
        return;
    }
    SetVisible(items.suppress, true);
    SetVisible(items.separator, true);
    SetVisible(items.openRecent, true);
    if (QAction* top = items.recent[0])
        top->setChecked(true);
    for (int k = 0; k < n; ++k) {
        QAction* item = items.recent[size_t(k)];
        if (!item)
            continue;
        // The item's data holds the index of the entry it shows.
        const int i = EntryShownBy(k);
        item->setText(s.FileSurName[i]);
        item->setVisible(true);
        item->setData(i);
    }
}

void UnCheckRecentsMenus()
{
    for (const QPointer<QAction>& item : state().Menu.recent)
        if (item)
            item->setChecked(false);
}

void DoMenuRecents(int n)
{
    UnCheckRecentsMenus();
    State& s = state();
    const int t = EntryShownBy(n);
    // An n at or past NbrRecents makes t negative; both cases stop before any indexing.
    if (n < 0 || t < 0)
        return;
    const QString path = s.FilePathName[t];
    if (QFileInfo::exists(path)) {
        Program().ReadThisFile(path);
        // Item n gets the mark only when the last AddRecent appended its path rather than swapping
        // it.
        if (!s.Swapped)
            if (QAction* item = s.Menu.recent[size_t(n)])
                item->setChecked(true);
        return;
    }
    // Read before the removal, since the message needs it afterwards.
    const QString shortName = s.FileSurName[t];
    s.FilePathName.removeAt(t);
    s.FileSurName.removeAt(t);
    s.NbrRecents = qint32(s.FilePathName.size());
    UpdateMenu();
    // UpdateMenu checked item 0; this clears it again.
    UnCheckRecentsMenus();
    MsgBox(QStringLiteral("Le fichier ") + shortName + QStringLiteral(" n'existe plus à l'adresse indiquée"));
    // Without a writer set by SetPreferencesWriter, the shortened list changes in memory only.
    if (s.WritePreferences)
        s.WritePreferences();
}

} // namespace OpenRecentModule_200
