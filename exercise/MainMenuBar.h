#pragma once
// The exercise program's menu bar: File (recent class lists, page setup,
// quit), Edit, Tools (never shown) and Help (help, about, the update check),
// 37 items reached by name (ProgramMenuBar.h); the program binds command
// names to its handlers (MenuCommands.h).
#include "widgets/ProgramMenuBar.h"

namespace exercise {

class MainMenuBar : public ProgramMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    // The names of the four menus and of their items, in display order.
    static QStringList Names();
};

} // namespace exercise
