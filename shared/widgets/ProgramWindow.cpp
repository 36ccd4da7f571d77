/*
 * Main window whose close box calls the program's cancelClose routine: the close is ignored when
 * it returns true and accepted otherwise.
 */
#include "widgets/ProgramWindow.h"

#include "widgets/Widgets.h"

#include <QCloseEvent>

ProgramWindow::ProgramWindow(bool (*cancelClose)(), QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      m_cancelClose(cancelClose)
{
    Widgets::UseSystemFont(this);
}

void ProgramWindow::closeEvent(QCloseEvent* e)
{
    if (m_cancelClose())
        e->ignore();
    else
        e->accept();
}
