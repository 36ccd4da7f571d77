#pragma once
// Widget helpers shared by the windows of the suite.
#include <QFont>

class QWidget;

namespace Widgets {
// The system font at its default size, 13 pixels (the layouts' sizes are pixels).
QFont SystemFont(bool bold = false);
// Gives a control the system font at a size in pixels.
void SetFontSize(QWidget* control, int pixels, bool bold = false);
// Gives a window the system font. Given before its controls are made, they
// take it as they are made, instead of each taking it anew afterwards.
void UseSystemFont(QWidget* window);
// Sets the height of a control, keeping its place and width.
void SetHeight(QWidget* control, int height);
// Moves a control to a new top, keeping its left.
void SetTop(QWidget* control, int top);

// The wait cursor over every window of the program while it lives, for
// work that keeps the program from answering, such as a wait for a class
// list's lock: set when it is made, before the work (the system shows it at
// once, though no event is handled until the work ends), and the cursor
// before it back when it goes.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace Widgets
