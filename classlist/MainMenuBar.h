#pragma once
// The class-list program's menu bar: File, Edit, Tools and Help, its items
// reached by name (ProgramMenuBar.h); the program binds command names to its
// handlers (MenuCommands.h).
#include "widgets/ProgramMenuBar.h"

namespace classlist {

class MainMenuBar : public ProgramMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    // The names of the four menus and of their items, in display order.
    static QStringList Names();
};

} // namespace classlist
