/*
 * Builds the floating tool palette, always on top with a title bar and a close box, on a mid-grey
 * background, and wires its quit button.
 */
#include "services/Tools.h"

#include "services/ServicePictures.h"
#include "widgets/Widgets.h"

#include <QApplication>

Tools::Tools(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0x7F, 0x7F, 0x7F));
    setPalette(grey);
    BB1->setIcon(ServicePictures::OfProgram(ProgramPicture::FileNew32x32));
    BBQuit->setIcon(ServicePictures::Own(QStringLiteral("IconeArret32x32")));
    connect(BBQuit, &QToolButton::clicked, this, &Tools::BBQuit_Action);
}

// If any window refuses to close, closing stops there and the program keeps running.
void Tools::BBQuit_Action() { QApplication::closeAllWindows(); }
