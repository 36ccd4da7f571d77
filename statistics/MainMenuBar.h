#pragma once
// The statistics program's menu bar: File (recent class lists, page setup,
// quit), Edit, Tools (never shown) and Help (help, preferences, about, the
// update check), its items reached by name (ProgramMenuBar.h); the program
// binds command names to its handlers (MenuCommands.h).
#include "widgets/ProgramMenuBar.h"

namespace statistics {

class MainMenuBar : public ProgramMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    // The names of the four menus and of their items, in display order.
    static QStringList Names();
};

} // namespace statistics
