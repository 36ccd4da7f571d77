#pragma once
// A program's menu bar built from its table of items in display order. Every
// item carries a fixed name (its object name) and is reached by it (Item,
// Find); the program binds command names to its handlers. The bar itself runs
// the items that are the toolkit's own: Quit closes every window (the main
// window decides whether the program ends), and the standard edit items act
// on the text field that has the focus. Shortcuts written "Cmd" in the
// design are Ctrl here. The recent-files row stands for the whole submenu
// (OpenRecentModule_200's items).
#include <QMenuBar>
#include <span>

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

    // A command handler bound to an item name; true when it handled a
    // command of the program's document, the recent files or the update check.
    using Handler = bool (*)();
    struct Binding {
        const char* item;
        Handler handler;
    };

    ProgramMenuBar(std::span<const Row> tree, QWidget* parent);
    ~ProgramMenuBar() override;

    // The item called name (a menu's own item for the menus), or nullptr.
    QAction* Item(const QString& name) const;
    // The item called name in the application's menu bar, or nullptr.
    static QAction* Find(const QString& name);
    // The names of the menus and of their items in tree, in display order.
    static QStringList NamesOf(std::span<const Row> tree);

    // Binds every item whose name has a handler in bindings to that handler.
    void Bind(std::span<const Binding> bindings);
    // The handler bound to item in bindings, or nullptr; the bound names in order.
    static Handler HandlerIn(std::span<const Binding> bindings, const QString& item);
    static QStringList NamesIn(std::span<const Binding> bindings);

    // Gives every item the caption the language routines set for it.
    void SetCaptions();
    // A caption as an item shows it: an ampersand before a blank marks no
    // letter to underline, so it is dropped ("& Datei" reads " Datei"); "&&"
    // stays a shown ampersand.
    static QString Shown(const QString& caption);

    // The design's shortcut as a key sequence: "Cmd" is Ctrl.
    static QKeySequence Shortcut(const char* design);

private:
    void RunEditItem(const QString& name);
};
