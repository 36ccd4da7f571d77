#pragma once
// The class-list program's menu bar: File, Edit, Tools and Help. Every item
// carries a fixed name (its object name) and is reached by it (Item); the
// program binds command names to its handlers (MenuCommands.h). The bar
// itself runs the items that are the toolkit's own: Quit closes every window
// (the main window asks about unsaved changes), and the standard edit items
// act on the text field that has the focus. Shortcuts written "Cmd" in the
// design are Ctrl here.
#include <QMenuBar>

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);
    ~MainMenuBar() override;

    // The item called name (a menu's own item for the four menus), or nullptr.
    QAction* Item(const QString& name) const;
    // The item called name in the application's menu bar, or nullptr.
    static QAction* Find(const QString& name);
    // The names of the four menus and of their items, in display order.
    static QStringList Names();

    // Gives every item the caption the language routines set for it.
    void SetCaptions();

    // The design's shortcut as a key sequence: "Cmd" is Ctrl.
    static QKeySequence Shortcut(const char* design);

private:
    void RunEditItem(const QString& name);
};
