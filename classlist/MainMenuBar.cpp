#include "MainMenuBar.h"

#include "OpenRecentModule_200.h"
#include "RecentsMenu.h"
#include "SabirBasic.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

enum class Kind { Menu, Item, Separator, Recents, Quit, Preferences, Application };

struct MenuRow {
    const char* menu;
    const char* name;
    Kind kind;
    const char* caption;
    const char* shortcut;
};

// The tree in display order, with the design captions (replaced by the
// language routines but for Merge List, Quit and the edit items).
const MenuRow kTree[] = {
    {nullptr, "FichierMenu", Kind::Menu, "&Fichier", ""},
    {"FichierMenu", "MenuNewList", Kind::Item, "New Liste", "Cmd+Shift+n"},
    {"FichierMenu", "MenuAddItem", Kind::Item, "Add Item", "Cmd+N"},
    {"FichierMenu", "MenuOpenList", Kind::Item, "Open Liste", "Cmd+o"},
    {"FichierMenu", "MenuOpenRecent", Kind::Recents, "Open recents", ""},
    {"FichierMenu", "MenuMergeList", Kind::Item, "Merge List", "Cmd+m"},
    {"FichierMenu", "UntitledSeparator1", Kind::Separator, "-", ""},
    {"FichierMenu", "MenuSaveList", Kind::Item, "Save List", "Cmd+s"},
    {"FichierMenu", "MenuSaveAsItem", Kind::Item, "Save List As", "Cmd+Shift+s"},
    {"FichierMenu", "UntitledSeparator2", Kind::Separator, "-", ""},
    {"FichierMenu", "FilePrtOptions", Kind::Item, "Mise en page...", ""},
    {"FichierMenu", "MenuPrintItem", Kind::Item, "Print", "Cmd+p"},
    {"FichierMenu", "UntitledSeparator4", Kind::Separator, "-", ""},
    {"FichierMenu", "FileQuit", Kind::Quit, "Quitter", "Cmd+Q"},
    {nullptr, "EditMenu", Kind::Menu, "Édition", ""},
    {"EditMenu", "EditUndo", Kind::Item, "Annuler", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", Kind::Separator, "-", ""},
    {"EditMenu", "EditCut", Kind::Item, "Couper", "Cmd+X"},
    {"EditMenu", "EditCopy", Kind::Item, "&Copier", "Cmd+C"},
    {"EditMenu", "EditPaste", Kind::Item, "Coller", "Cmd+V"},
    {"EditMenu", "EditEffacer", Kind::Item, "Effacer", ""},
    {"EditMenu", "UntitledMenu0", Kind::Separator, "-", ""},
    {"EditMenu", "EditSelectAll", Kind::Item, "Tout Sélectionner", "Cmd+A"},
    {"EditMenu", "MenuDeselectAll", Kind::Item, "Deselect All", "Cmd+U"},
    {"EditMenu", "UntitledSeparator3", Kind::Separator, "-", ""},
    {"EditMenu", "MenuSearchNext", Kind::Item, "Find", "Cmd+f"},
    {"EditMenu", "MenuSearchAndReplace", Kind::Item, "Find and replace", "Cmd+T"},
    {"EditMenu", "MenuReplaceAll", Kind::Item, "Replace All", "Cmd+Shift+R"},
    {nullptr, "MenuTools", Kind::Menu, "Tools", ""},
    {"MenuTools", "MenuRenameListItem", Kind::Item, "Rename List", "Cmd+r"},
    {"MenuTools", "MenuChangePsw", Kind::Item, "Change password", ""},
    {nullptr, "AideMenu", Kind::Menu, "Aide", ""},
    {"AideMenu", "AideHelp", Kind::Item, "Aide de Trovennaskel...", "F1"},
    {"AideMenu", "AidePreferences", Kind::Preferences, "Préférences...", ""},
    {"AideMenu", "UntitledSeparator0", Kind::Separator, "-", ""},
    {"AideMenu", "AideApropos", Kind::Application, "À propos...", ""},
    {"AideMenu", "MenuCheckUpdate", Kind::Application, "Check Update", ""},
};

// The standard edit items: what each does in a text field.
struct EditItem {
    const char* name;
    const char* slot;
};
const EditItem kEditItems[] = {
    {"EditUndo", "undo"}, {"EditCut", "cut"}, {"EditCopy", "copy"}, {"EditPaste", "paste"}, {"EditEffacer", nullptr},
};

MainMenuBar* current = nullptr;

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    setNativeMenuBar(false);
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : kTree) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* parentMenu = row.menu ? menus.value(QString::fromLatin1(row.menu)) : nullptr;
        QAction* item = nullptr;
        switch (row.kind) {
        case Kind::Menu: {
            QMenu* menu = addMenu(caption);
            menu->setObjectName(name + QStringLiteral("Items"));
            menus.insert(name, menu);
            item = menu->menuAction();
            break;
        }
        case Kind::Recents:
            OpenRecentModule_200::AttachMenu(parentMenu, nullptr, false);
            continue;
        case Kind::Separator: item = parentMenu->addSeparator(); break;
        default: item = parentMenu->addAction(caption); break;
        }
        item->setObjectName(name);
        item->setShortcut(Shortcut(row.shortcut));
        if (row.kind == Kind::Quit) {
            item->setMenuRole(QAction::QuitRole);
            connect(item, &QAction::triggered, qApp, &QApplication::closeAllWindows);
        } else if (row.kind == Kind::Preferences) {
            item->setMenuRole(QAction::PreferencesRole);
        } else if (row.kind == Kind::Application) {
            item->setMenuRole(QAction::ApplicationSpecificRole);
        } else {
            item->setMenuRole(QAction::NoRole);
        }
    }
    for (const EditItem& edit : kEditItems) {
        const QString name = QString::fromLatin1(edit.name);
        connect(Item(name), &QAction::triggered, this, [this, name] { RunEditItem(name); });
    }
    current = this;
}

MainMenuBar::~MainMenuBar()
{
    if (current == this)
        current = nullptr;
}

QAction* MainMenuBar::Item(const QString& name) const
{
    if (QAction* item = findChild<QAction*>(name))
        return item;
    return OpenRecentModule_200::MenuItem(name);
}

QAction* MainMenuBar::Find(const QString& name)
{
    return current ? current->Item(name) : nullptr;
}

QStringList MainMenuBar::Names()
{
    QStringList names;
    for (const MenuRow& row : kTree) {
        if (row.kind != Kind::Recents) {
            names << QString::fromLatin1(row.name);
            continue;
        }
        names << QString::fromLatin1(OpenRecentModule_200::kMenuOpenRecent);
        for (int k = 0; k < OpenRecentModule_200::kMaxRecents; ++k)
            names << OpenRecentModule_200::SubMenuName(k);
        names << QString::fromLatin1(OpenRecentModule_200::kUntitledSeparator)
              << QString::fromLatin1(OpenRecentModule_200::kMenuSuppress);
    }
    return names;
}

void MainMenuBar::SetCaptions()
{
    const QMap<QString, QString>& captions = SabirBasic::state().MenuCaptions;
    for (auto it = captions.constBegin(); it != captions.constEnd(); ++it)
        if (QAction* item = Item(it.key()))
            item->setText(it.value());
}

QKeySequence MainMenuBar::Shortcut(const char* design)
{
    QStringList keys = QString::fromLatin1(design).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (keys.isEmpty())
        return {};
    keys.last() = keys.last().toUpper();
    return QKeySequence(keys.join(QLatin1Char('+')).replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl")),
                        QKeySequence::PortableText);
}

void MainMenuBar::RunEditItem(const QString& name)
{
    QWidget* field = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QTextEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field))
        return;
    for (const EditItem& edit : kEditItems) {
        if (name != QLatin1String(edit.name))
            continue;
        if (edit.slot) {
            QMetaObject::invokeMethod(field, edit.slot);
        } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
            line->del();
        } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
            text->textCursor().removeSelectedText();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
            plain->textCursor().removeSelectedText();
        }
    }
}
