/*
 * Builds the recent-files submenu and keeps it in step with the shared recent-files state.
 * AttachMenu creates the submenu with kMaxRecents checkable items, a separator and the delete
 * item, then stores a RecentsMenu holding guarded pointers to them in state().Menu. Update,
 * UnCheck and SetCaptions rewrite those items from the state, and MenuItem finds them by the
 * object names AttachMenu gave. DoMenuRecents opens the entry an item shows, or removes that entry
 * from both lists when its file is gone. The RecentsMenu is a child of the submenu, so it is
 * destroyed with it and clears state().Menu as it goes.
 */
#include "widgets/RecentsMenu.h"

#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <array>

namespace OpenRecentModule_200 {

namespace {

// Captions the items carry until a language routine names them.
constexpr char kDesignOpenRecent[] = "Open recents";
constexpr char kDesignSuppress[] = "Delete recents";

// The action pointers are QPointers that read null once Qt deletes an action, so every write
// either goes through here or checks first.
void SetVisible(QAction* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

// The caption of an item the language routines own, or its design caption.
QString OwnedCaption(const char* item, const char* design)
{
    // Looks the item name up in the shared MenuCaptions map. When no caption is stored under that
    // name, the design caption is returned, e.g. "Open recents" for MenuOpenRecent.
    return SabirBasic::state().MenuCaptions.value(QString::fromLatin1(item), QString::fromLatin1(design));
}

// The submenu's items; it lets itself go when its menu is destroyed.
class RecentsMenu : public QObject, public MenuView {
public:
    // The submenu is the QObject parent, so Qt deletes this view together with the submenu.
    explicit RecentsMenu(QMenu* sub) : QObject(sub) {}
    ~RecentsMenu() override
    {
        // The pointer is cleared only if it still points here, so a view stored by a later
        // AttachMenu is not forgotten.
        if (state().Menu == this)
            state().Menu = nullptr;
    }

    void Update() override
    {
        const State& s = state();
        // Every item is hidden first, so items past the end stay hidden when the list shrinks.
        // E.g. with n = 3, items 3 and up remain hidden.
        for (const QPointer<QAction>& item : recent)
            SetVisible(item, false);
        SetVisible(suppress, false);
        SetVisible(separator, false);
        UnCheck();
        const int n = s.NbrRecents;
        // With no entries, the submenu's own entry in the File menu is hidden as well.
        if (n < 1) {
            SetVisible(openRecent, false);
            return;
        }
        SetVisible(suppress, true);
        SetVisible(separator, true);
        SetVisible(openRecent, true);
        // Of all the items just unchecked, only item 0 is checked again.
        if (QAction* top = recent[0])
            top->setChecked(true);
        for (int k = 0; k < n; ++k) {
            QAction* item = recent[size_t(k)];
            if (!item)
                continue;
            // An item's position and its entry's index can differ. EntryShownBy gives the index,
            // which is shown as the short name and kept as the action's data.
            const int i = EntryShownBy(k);
            item->setText(s.FileSurName[i]);
            item->setVisible(true);
            item->setData(i);
        }
    }

    void UnCheck() override
    {
        for (const QPointer<QAction>& item : recent)
            if (item)
                item->setChecked(false);
    }

    void SetCaptions() override
    {
        // The state's strings replace the design captions that AttachMenu set.
        if (suppress)
            suppress->setText(state().StrMenuSuppress);
        if (openRecent)
            openRecent->setText(state().StrMenuOpenRecent);
    }

    QPointer<QAction> openRecent;
    // Item k matches object name SubMenuName(k) and, when connected, DoMenuRecents(k).
    std::array<QPointer<QAction>, kMaxRecents> recent;
    QPointer<QAction> separator;
    QPointer<QAction> suppress;
};

// Treats whatever state().Menu holds as a RecentsMenu, which is what AttachMenu stores. Returns
// null when no menu is attached.
RecentsMenu* attached() { return static_cast<RecentsMenu*>(state().Menu); }

} // namespace

void AttachMenu(QMenu* fileMenu, QAction* before, bool runItems)
{
    auto* sub = new QMenu(OwnedCaption(MenuItems::MenuOpenRecent, kDesignOpenRecent), fileMenu);
    auto* items = new RecentsMenu(sub);
    // With a null before, insertMenu appends the submenu at the end of fileMenu.
    items->openRecent = fileMenu->insertMenu(before, sub);
    items->openRecent->setObjectName(QString::fromLatin1(MenuItems::MenuOpenRecent));
    for (int k = 0; k < kMaxRecents; ++k) {
        // The placeholder text is replaced by Update for the items that show; the others stay
        // hidden.
        QAction* item = sub->addAction(QStringLiteral("M%1").arg(k));
        item->setObjectName(SubMenuName(k));
        item->setCheckable(true);
        if (runItems)
            QObject::connect(item, &QAction::triggered, item, [k] { DoMenuRecents(k); });
        items->recent[size_t(k)] = item;
    }
    items->separator = sub->addSeparator();
    items->separator->setObjectName(QString::fromLatin1(MenuItems::UntitledSeparator));
    items->suppress = sub->addAction(OwnedCaption(MenuItems::MenuSuppress, kDesignSuppress));
    items->suppress->setObjectName(QString::fromLatin1(MenuItems::MenuSuppress));
    // Replaces any view attached earlier; that view's destructor then leaves state().Menu alone.
    state().Menu = items;
    UpdateMenu();
}

QAction* MenuItem(const QString& name)
{
    // Returns nullptr when no menu is attached, when the name matches none of the object names
    // above, or when the matched action has been deleted.
    const RecentsMenu* items = attached();
    if (!items)
        return nullptr;
    if (name == QLatin1String(MenuItems::MenuOpenRecent))
        return items->openRecent;
    if (name == QLatin1String(MenuItems::UntitledSeparator))
        return items->separator;
    if (name == QLatin1String(MenuItems::MenuSuppress))
        return items->suppress;
    for (int k = 0; k < kMaxRecents; ++k)
        if (name == SubMenuName(k))
            return items->recent[size_t(k)];
    return nullptr;
}

void DoMenuRecents(int n)
{
    // Every check is cleared first. Only a successful open while Swapped is false checks item n
    // again.
    UnCheckRecentsMenus();
    State& s = state();
    const int t = EntryShownBy(n);
    // A negative item, or one with no entry, does nothing beyond clearing the checks.
    if (n < 0 || t < 0)
        return;
    const QString path = s.FilePathName[t];
    if (QFileInfo::exists(path)) {
        Program().ReadThisFile(path);
        if (!s.Swapped)
            if (QAction* item = MenuItem(SubMenuName(n)))
                item->setChecked(true);
        return;
    }
    // The short name is copied before the removal, for the message.
    const QString shortName = s.FileSurName[t];
    s.FilePathName.removeAt(t);
    s.FileSurName.removeAt(t);
    // Both lists lose index t, so they keep the same length, and NbrRecents is recounted from the
    // path list.
    s.NbrRecents = qint32(s.FilePathName.size());
    UpdateMenu();
    // The checks are cleared again after the refresh, so no item stays checked for the entry that
    // failed.
    UnCheckRecentsMenus();
    MsgBox(QStringLiteral("Le fichier ") + shortName + QStringLiteral(" n'existe plus à l'adresse indiquée"));
    // The shortened list is saved with the program's preferences.
    Program().WritePreferences();
}

} // namespace OpenRecentModule_200
