#pragma once
// A program's menu bar: File, Edit, Tools and Help, with the items every
// program has and the program's own (its Design), in display order. Every
// item carries a fixed name (its object name, MenuItems.h and the program's
// MenuItems.h) and is reached by it (Item, Find); the command handlers are
// bound to item names (Bindings). Every row says what runs when it is
// chosen (Kind): a handler bound to its name, the bar itself (Quit closes
// every window, the main window deciding whether the program ends; the
// standard edit items act on the text field that has the focus), or nothing
// (menus, separators, an item the program leaves without a command). A
// program whose bindings miss the handler of one of its items does not
// build (EveryItemHasItsHandler), nor one that binds a handler to a name
// whose item its bar lacks or runs no handler (EveryHandlerHasItsItem).
// Shortcuts written "Cmd" in the design are Ctrl here. The recent-files row
// stands for the whole submenu (OpenRecentModule_200's items).
#include "core/MenuItems.h"

#include <QMenuBar>
#include <array>
#include <span>
#include <string_view>
#include <vector>

class ProgramMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // What a row is, and what runs when its item is chosen.
    enum class Kind {
        // A menu of the bar: nothing runs.
        Menu,
        // The handler bound to the item's name.
        Item,
        // Nothing runs.
        Separator,
        // The recent-files submenu: its recent items and the deletion of
        // the recent items run the handlers bound to their names.
        Recents,
        // The bar: closes every window.
        Quit,
        // The handler bound to the item's name; the toolkit's preferences item.
        Preferences,
        // The handler bound to the item's name; an item of the application
        // (about, the update check).
        Application,
        // The bar: a standard edit item, acting on the text field that has the focus.
        Edit,
        // Nothing runs: an item the program leaves without a command.
        Inert,
    };

    struct Row {
        // The menu the item is in (its name), nullptr for a menu of the bar.
        const char* menu;
        const char* name;
        Kind kind;
        // The design caption, UTF-8.
        const char* caption;
        const char* shortcut;
    };

    // The recent-files submenu and the page-setup item of the File menu.
    static constexpr Row kRecents{MenuItems::FichierMenu, MenuItems::MenuOpenRecent, Kind::Recents, "Open recents", ""};
    static constexpr Row kPageSetup{MenuItems::FichierMenu, MenuItems::FilePrtOptions, Kind::Item, "Mise en page...",
                                    ""};
    // Select All, the first Edit item after the standard ones, run by the
    // program's handler.
    static constexpr Row kSelectAll{MenuItems::EditMenu, MenuItems::EditSelectAll, Kind::Item, "Tout Sélectionner",
                                    "Cmd+A"};
    // The File and Edit items of a program without documents of its own
    // (Select All there selects nothing), and the Tools item of the tool
    // palette, never shown.
    static constexpr Row kListFileItems[] = {kRecents, kPageSetup};
    static constexpr Row kListEditItems[] = {
        {kSelectAll.menu, kSelectAll.name, Kind::Inert, kSelectAll.caption, kSelectAll.shortcut}};
    static constexpr Row kPaletteToolItems[] = {
        {MenuItems::MenuTools, MenuItems::MenuShowHideTools, Kind::Item, "Show tools", ""}};

    // What one program's bar holds besides every program's items: its File
    // items (before Quit), its Edit items (after undo, cut, copy, paste and
    // clear), its Tools items, and whether Help has the preferences item
    // (after help, before about and the update check).
    struct Design {
        std::span<const Row> fileItems;
        std::span<const Row> editItems;
        std::span<const Row> toolItems;
        bool preferences;
    };

    // A command handler bound to an item name; true when it handled a
    // command of the program's document, the recent files or the update check.
    using Handler = bool (*)();
    struct Binding {
        const char* item;
        Handler handler;
    };
    // A program's binding tables, in the order they are bound (ShellCommands.h
    // has the shell's).
    using BindingTables = std::span<const std::span<const Binding>>;
    // A program's handlers by item name, in the order they are bound: its
    // tables one after the other.
    class Bindings {
    public:
        explicit Bindings(BindingTables tables);
        // The handler bound to item, or nullptr.
        Handler HandlerOf(const QString& item) const;
        // The bound item names, in the order they are bound.
        QStringList Names() const;
        std::span<const Binding> All() const { return m_all; }

    private:
        std::vector<Binding> m_all;
    };

    // The bar of design, every item whose name has a handler in bindings bound to it.
    ProgramMenuBar(const Design& design, const Bindings& bindings, QWidget* parent);
    ~ProgramMenuBar() override;

    // The item called name (a menu's own item for the menus), or nullptr.
    QAction* Item(const QString& name) const;
    // The item called name in the application's menu bar, or nullptr.
    static QAction* Find(const QString& name);
    // The names of the menus and of their items in a bar of design, in display order.
    static QStringList NamesOf(const Design& design);

    // An item's name as a value a compile error shows (NoHandlerFor,
    // NoItemFor); names are shorter than its text.
    struct ItemName {
        char text[32]{};
        constexpr ItemName() = default;
        constexpr explicit ItemName(std::string_view name) { name.copy(text, sizeof text - 1); }
        constexpr bool IsEmpty() const { return text[0] == '\0'; }
    };
    // The first name of a bar of design whose item runs the handler bound to
    // it (a recent-files row: its recent items, then the deletion of the
    // recent items), in display order, for which stop is true; empty when
    // there is none.
    template <class Stop>
    static constexpr std::string_view FirstHandled(const Design& design, Stop stop)
    {
        for (std::span<const Row> part : Parts(design)) {
            for (const Row& row : part) {
                switch (row.kind) {
                case Kind::Item:
                case Kind::Preferences:
                case Kind::Application:
                    if (stop(row.name))
                        return row.name;
                    break;
                case Kind::Recents:
                    for (const char* recent : MenuItems::SubMenu)
                        if (stop(recent))
                            return recent;
                    if (stop(MenuItems::MenuSuppress))
                        return MenuItems::MenuSuppress;
                    break;
                case Kind::Menu:
                case Kind::Separator:
                case Kind::Quit:
                case Kind::Edit:
                case Kind::Inert: break;
                }
            }
        }
        return {};
    }
    // The first item of a bar of design that runs the handler bound to its
    // name and has none in tables, or no name when each has its handler.
    static constexpr ItemName Unbound(const Design& design, BindingTables tables)
    {
        return ItemName(FirstHandled(design, [tables](std::string_view name) {
            for (std::span<const Binding> table : tables)
                for (const Binding& b : table)
                    if (name == b.item)
                        return false;
            return true;
        }));
    }
    // The first name bound in tables, in binding order, whose item a bar of
    // design lacks or runs no handler (its row says so), the names of
    // unshown left out; or no name when every handler bound is reached.
    static constexpr ItemName Unreached(const Design& design, BindingTables tables,
                                        std::span<const char* const> unshown)
    {
        for (std::span<const Binding> table : tables) {
            for (const Binding& b : table) {
                const auto named = [&b](std::string_view name) { return name == b.item; };
                bool exempt = false;
                for (std::string_view name : unshown)
                    exempt = exempt || named(name);
                if (!exempt && FirstHandled(design, named).empty())
                    return ItemName(b.item);
            }
        }
        return {};
    }

    // Gives every item the caption the language routines set for it.
    void SetCaptions();
    // A caption as an item shows it: an ampersand before a blank marks no
    // letter to underline, so it is dropped ("& Datei" reads " Datei"); "&&"
    // stays a shown ampersand.
    static QString Shown(const QString& caption);

    // The design's shortcut as a key sequence: "Cmd" is Ctrl.
    static QKeySequence Shortcut(const char* design);

private:
    // Every program's items, with their design captions (replaced by the
    // language routines but for Quit and the edit items).
    static constexpr Row kFileMenu[] = {{nullptr, MenuItems::FichierMenu, Kind::Menu, "&Fichier", ""}};
    static constexpr Row kQuit[] = {{MenuItems::FichierMenu, MenuItems::FileQuit, Kind::Quit, "Quitter", "Cmd+Q"}};
    static constexpr Row kEditMenu[] = {
        {nullptr, MenuItems::EditMenu, Kind::Menu, "Édition", ""},
        {MenuItems::EditMenu, MenuItems::EditUndo, Kind::Edit, "Annuler", "Cmd+Z"},
        {MenuItems::EditMenu, MenuItems::UntitledMenu1, Kind::Separator, "-", ""},
        {MenuItems::EditMenu, MenuItems::EditCut, Kind::Edit, "Couper", "Cmd+X"},
        {MenuItems::EditMenu, MenuItems::EditCopy, Kind::Edit, "&Copier", "Cmd+C"},
        {MenuItems::EditMenu, MenuItems::EditPaste, Kind::Edit, "Coller", "Cmd+V"},
        {MenuItems::EditMenu, MenuItems::EditEffacer, Kind::Edit, "Effacer", ""},
        {MenuItems::EditMenu, MenuItems::UntitledMenu0, Kind::Separator, "-", ""},
    };
    static constexpr Row kToolsMenu[] = {{nullptr, MenuItems::MenuTools, Kind::Menu, "Tools", ""}};
    static constexpr Row kHelpMenu[] = {
        {nullptr, MenuItems::AideMenu, Kind::Menu, "Aide", ""},
        {MenuItems::AideMenu, MenuItems::AideHelp, Kind::Item, "Aide de Trovennaskel...", "F1"},
    };
    static constexpr Row kPreferences[] = {
        {MenuItems::AideMenu, MenuItems::AidePreferences, Kind::Preferences, "Préférences...", ""}};
    static constexpr Row kHelpEnd[] = {
        {MenuItems::AideMenu, MenuItems::UntitledSeparator0, Kind::Separator, "-", ""},
        {MenuItems::AideMenu, MenuItems::AideApropos, Kind::Application, "À propos...", ""},
        {MenuItems::AideMenu, MenuItems::MenuCheckUpdate, Kind::Application, "Check Update", ""},
    };

    // The rows of a bar of design, in display order, part by part.
    static constexpr std::array<std::span<const Row>, 10> Parts(const Design& design)
    {
        return {kFileMenu,
                design.fileItems,
                kQuit,
                kEditMenu,
                design.editItems,
                kToolsMenu,
                design.toolItems,
                kHelpMenu,
                design.preferences ? std::span<const Row>(kPreferences) : std::span<const Row>(),
                kHelpEnd};
    }
    // Every row of a bar of design, in display order.
    static std::vector<Row> Tree(const Design& design);
    void RunEditItem(const QString& name);
};

// Builds only when unbound is no name; else the compile error shows the item
// that has no handler: NoHandlerFor<ProgramMenuBar::ItemName{"MenuNewList"}>.
template <ProgramMenuBar::ItemName unbound>
struct NoHandlerFor {
    static_assert(unbound.IsEmpty(), "a menu item runs the handler bound to its name, and none is bound");
    static constexpr bool none = true;
};
// True when every item of the bar of design that runs a handler has one in
// tables (a program's binding tables); a program asserts it beside its
// design, so that an item whose handler is forgotten fails to build, named.
template <const ProgramMenuBar::Design& design, const auto& tables>
consteval bool EveryItemHasItsHandler()
{
    return NoHandlerFor<ProgramMenuBar::Unbound(design, tables)>::none;
}

// Builds only when unreached is no name; else the compile error shows the
// name whose handler no item runs: NoItemFor<ProgramMenuBar::ItemName{"MenuExport"}>.
template <ProgramMenuBar::ItemName unreached>
struct NoItemFor {
    static_assert(unreached.IsEmpty(), "a handler is bound to a name whose item the menu bar lacks or runs no handler");
    static constexpr bool none = true;
};
// True when every handler bound in tables (a program's binding tables) is
// run by an item of the bar of design, but those bound to the names unshown
// (items the bar leaves out on purpose, each with its reason where it is
// asserted); a program asserts it beside its design, so that a binding to a
// name its bar lacks fails to build, named.
template <const ProgramMenuBar::Design& design, const auto& tables, const char*... unshown>
consteval bool EveryHandlerHasItsItem()
{
    constexpr std::array<const char*, sizeof...(unshown)> exempt{unshown...};
    return NoItemFor<ProgramMenuBar::Unreached(design, tables, exempt)>::none;
}

// A program's menu bar (its MainMenuBar): the bar of its design, its handlers
// (bindings: its App::MenuBindings) bound.
template <const ProgramMenuBar::Design& design, auto bindings>
class MenuBarOf : public ProgramMenuBar {
public:
    explicit MenuBarOf(QWidget* parent = nullptr) : ProgramMenuBar(design, bindings(), parent) {}

    // The names of the four menus and of their items, in display order.
    static QStringList Names() { return NamesOf(design); }
};
