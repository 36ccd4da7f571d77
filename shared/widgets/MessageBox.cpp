/*
 * Sends every message box, message dialog and beep to one current presenter. The widget presenter
 * builds a QMessageBox from the flag bits. A Script installs itself when built, restores the
 * presenter it replaced when destroyed, and answers from its queue. MsgBox and MsgDialog hold an
 * Open guard for the whole call, so Showing counts nested boxes too.
 */
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace MessageBoxes {
namespace {

// The toolkit's standard buttons, so that their captions are the toolkit's
// own in the program's language (ToolkitTexts).
struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonAnswer> buttonsFor(int flags)
{
    // The low three bits pick the buttons. For example, flags 4 gives Yes and No, and 6 or 7 fall
    // back to OK alone. The first button listed is the scripted default answer.
    switch (flags & 7) {
    case 1: return {{QMessageBox::Ok, OKPressed}, {QMessageBox::Cancel, CancelPressed}};
    case 2:
        return {{QMessageBox::Abort, AbortPressed},
                {QMessageBox::Retry, RetryPressed},
                {QMessageBox::Ignore, IgnorePressed}};
    case 3: return {{QMessageBox::Yes, YesPressed}, {QMessageBox::No, NoPressed}, {QMessageBox::Cancel, CancelPressed}};
    case 4: return {{QMessageBox::Yes, YesPressed}, {QMessageBox::No, NoPressed}};
    case 5: return {{QMessageBox::Retry, RetryPressed}, {QMessageBox::Cancel, CancelPressed}};
    default: return {{QMessageBox::Ok, OKPressed}};
    }
}

// Widens a box so that its whole title shows in the title bar, beside the
// window buttons.
void fitTitle(QMessageBox& box)
{
    constexpr int kTitleBarButtons = 160;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // The spacer spans every column in a new bottom row, so the box is at least as wide as the
    // title plus the allowance.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class WidgetPresenter : public Presenter {
public:
    int show(const QString& text, int flags, const QString& title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(text);
        box.setWindowTitle(title);
        // Example: flags 48 | 4 gives a warning icon with Yes and No.
        switch (flags & 0x70) {
        case 16: box.setIcon(QMessageBox::Critical); break;
        case 32: box.setIcon(QMessageBox::Question); break;
        case 48: box.setIcon(QMessageBox::Warning); break;
        case 64: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        const QList<ButtonAnswer> choices = buttonsFor(flags);
        QList<QAbstractButton*> buttons;
        for (const ButtonAnswer& choice : choices)
            buttons.append(box.addButton(choice.button));
        // Bits 8 and 9 pick the default button: 0x100 selects the second. An index past the
        // buttons leaves the toolkit's default.
        const int defaultIndex = (flags & 0x300) >> 8;
        if (defaultIndex < buttons.size())
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultIndex]));
        fitTitle(box);
        box.exec();
        // indexOf gives -1 when no button of ours was clicked.
        const qsizetype pressed = buttons.indexOf(box.clickedButton());
        if (pressed >= 0)
            return choices[pressed].answer;
        // Escape or the close box: the box's cancel answer, else its first button.
        for (const ButtonAnswer& choice : choices)
            if (choice.answer == CancelPressed)
                return CancelPressed;
        // choices is never empty, because buttonsFor's default case gives OK.
        return choices.first().answer;
    }
    int dialog(const DialogContent& content) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setIcon(content.plain ? QMessageBox::NoIcon : QMessageBox::Warning);
        box.setWindowTitle(content.title);
        box.setText(content.message);
        box.setInformativeText(content.explanation);
        QAbstractButton* action = box.addButton(content.action, QMessageBox::AcceptRole);
        QAbstractButton* alternate = content.alternate.isEmpty()
                                         ? nullptr
                                         : box.addButton(content.alternate, QMessageBox::DestructiveRole);
        QAbstractButton* cancel = box.addButton(content.cancel, QMessageBox::RejectRole);
        box.setDefaultButton(qobject_cast<QPushButton*>(content.cancelIsDefault ? cancel : action));
        box.setEscapeButton(cancel);
        fitTitle(box);
        box.exec();
        if (box.clickedButton() == action)
            return YesPressed;
        if (alternate && box.clickedButton() == alternate)
            return NoPressed;
        return CancelPressed;
    }
    void beep() override { QApplication::beep(); }
};

WidgetPresenter& widgetPresenter()
{
    static WidgetPresenter p;
    return p;
}

// Null selects the widget presenter.
Presenter* current = nullptr;

// The boxes and message dialogs open.
int showing = 0;

// A box open for as long as it lives.
struct Open {
    // The destructor decrements on every exit from MsgBox or MsgDialog, so Showing cannot stay
    // raised.
    Open() { ++showing; }
    ~Open() { --showing; }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
};

Presenter& presenter() { return current ? *current : widgetPresenter(); }

} // namespace

Presenter* setPresenter(Presenter* p)
{
    Presenter* old = current;
    current = p;
    return old;
}

bool Showing() { return showing > 0; }

// The script takes effect as soon as it is constructed.
Script::Script() : m_previous(setPresenter(this)) {}

Script::~Script() { setPresenter(m_previous); }

QStringList Script::Texts() const
{
    QStringList texts;
    for (const Box& box : shown)
        texts << box.text;
    return texts;
}

int Script::show(const QString& text, int flags, const QString& title)
{
    shown.append({text, flags, title});
    if (!answers.isEmpty())
        return answers.takeFirst();
    // Example: flags 3 with an empty queue answers YesPressed.
    return buttonsFor(flags).first().answer;
}

int Script::dialog(const DialogContent& content)
{
    dialogs.append(content);
    if (!answers.isEmpty())
        return answers.takeFirst();
    return content.cancelIsDefault ? CancelPressed : YesPressed;
}

} // namespace MessageBoxes

int MsgDialog(const MessageBoxes::DialogContent& content)
{
    const MessageBoxes::Open open;
    return MessageBoxes::presenter().dialog(content);
}

int MsgBox(const QString& text, int flags, const QString& title)
{
    const MessageBoxes::Open open;
    return MessageBoxes::presenter().show(text, flags, title);
}

void Beep() { MessageBoxes::presenter().beep(); }
