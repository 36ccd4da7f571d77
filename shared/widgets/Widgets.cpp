/*
 * Small helpers that set the font, height or top of widgets, plus a scoped override of the
 * application cursor.
 */
#include "widgets/Widgets.h"

#include <QApplication>
#include <QWidget>

namespace Widgets {

QFont SystemFont(bool bold)
{
    QFont font = QApplication::font();
    // setPixelSize replaces whatever point size the application font had.
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

void SetFontSize(QWidget* control, int pixels, bool bold)
{
    QFont font = SystemFont(bold);
    font.setPixelSize(pixels);
    control->setFont(font);
}

void UseSystemFont(QWidget* window) { window->setFont(SystemFont()); }

void SetHeight(QWidget* control, int height) { control->resize(control->width(), height); }

void SetTop(QWidget* control, int top) { control->move(control->x(), top); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

// Pops one level of Qt's override-cursor stack, so nested WaitCursors restore in reverse order.
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

} // namespace Widgets
