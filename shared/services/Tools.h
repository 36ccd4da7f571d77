#pragma once
// The tool palette of the class-list and statistics programs: a floating
// window of ten picture buttons, the first with the program's new-file
// picture, the last the quit button. It is created hidden when the language
// routine titles it, and no command shows it; the preferences reader takes
// its width as the smallest left edge of the main window.
#include "ui_Tools.h"
#include "widgets/OneWindow.h"

#include <QWidget>

class Tools : public QWidget, public OneWindow<Tools>, public Ui::Tools {
    Q_OBJECT
    friend class OneWindow<Tools>;

public:
    // Quits the program the way the Quit command does: every window is asked
    // to close, the main window with its question about unsaved changes.
    void BBQuit_Action();

private:
    explicit Tools(QWidget* parent = nullptr);
};
