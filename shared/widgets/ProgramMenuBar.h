#pragma once
// A program's menu bar: File, Edit, Tools and Help, with the items every
// program has and the program's own (its Design), in display order. Every
// item carries a fixed name (its object name) and is reached by it (Item,
// Find); the program's command handlers are bound to item names (Bindings).
// The bar itself runs the items that are the toolkit's own: Quit closes
// every window (the main window decides whether the program ends), and the
// standard edit items act on the text field that has the focus. Shortcuts
// written "Cmd" in the design are Ctrl here. The recent-files row stands for
// the whole submenu (OpenRecentModule_200's items).
#include <QMenuBar>
#include <initializer_list>
#include <span>
#include <vector>

class ProgramMenuBar : public QMenuBar {
    Q_OBJECT
public:
    enum class Kind { Menu, Item, Separator, Recents, Quit, Preferences, Application };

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
    static constexpr Row kRecents{"FichierMenu", "MenuOpenRecent", Kind::Recents, "Open recents", ""};
    static constexpr Row kPageSetup{"FichierMenu", "FilePrtOptions", Kind::Item, "Mise en page...", ""};
    // The File items of a program without documents of its own, and the
    // Tools item of the tool palette, never shown.
    static constexpr Row kListFileItems[] = {kRecents, kPageSetup};
    static constexpr Row kPaletteToolItems[] = {{"MenuTools", "MenuShowHideTools", Kind::Item, "Show tools", ""}};

    // What one program's bar holds besides every program's items: its File
    // items (before Quit), its Edit items (after undo, cut, copy, paste,
    // clear and select all), its Tools items, and whether Help has the
    // preferences item (after help, before about and the update check).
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
    // A program's handlers by item name, in the order they are bound: its
    // tables one after the other (ShellCommands.h has the shell's).
    class Bindings {
    public:
        Bindings(std::initializer_list<std::span<const Binding>> tables);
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

    // Gives every item the caption the language routines set for it.
    void SetCaptions();
    // A caption as an item shows it: an ampersand before a blank marks no
    // letter to underline, so it is dropped ("& Datei" reads " Datei"); "&&"
    // stays a shown ampersand.
    static QString Shown(const QString& caption);

    // The design's shortcut as a key sequence: "Cmd" is Ctrl.
    static QKeySequence Shortcut(const char* design);

private:
    // Every row of a bar of design, in display order.
    static std::vector<Row> Tree(const Design& design);
    void RunEditItem(const QString& name);
};

// A program's menu bar (its MainMenuBar): the bar of its design, its handlers
// (bindings: its App::MenuBindings) bound.
template <const ProgramMenuBar::Design& design, auto bindings>
class MenuBarOf : public ProgramMenuBar {
public:
    explicit MenuBarOf(QWidget* parent = nullptr) : ProgramMenuBar(design, bindings(), parent) {}

    // The names of the four menus and of their items, in display order.
    static QStringList Names() { return NamesOf(design); }
};
