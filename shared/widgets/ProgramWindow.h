#pragma once
// What every program's main window has alike: a title bar with the minimise
// button alone, the programs' system font (given before its controls are
// made) and the close box, which asks the program's one quit and closes the
// window only when the quit goes on.
#include <QMainWindow>

class ProgramWindow : public QMainWindow {
    Q_OBJECT
public:
    // cancelClose: the program's Event_CancelClose, true when the quit is refused.
    ProgramWindow(bool (*cancelClose)(), QWidget* parent);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool (*m_cancelClose)();
};
