#pragma once
// Message boxes and the system beep, behind one interface so that every flow
// that asks the user can be scripted in tests. Flags and answers are the
// codes of MessageCodes.h.
#include "core/MessageCodes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MessageBoxes {

// A message dialog with its own three buttons: an action (answers YesPressed),
// an alternate (NoPressed) and a cancel button (CancelPressed). Without an
// alternate caption it has two buttons. The action is the default button
// unless cancelIsDefault. It shows the caution icon, or none when plain.
struct DialogContent {
    QString title;
    QString message;
    QString explanation;
    QString action;
    QString alternate;
    QString cancel;
    bool cancelIsDefault = false;
    bool plain = false;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual int show(const QString& text, int flags, const QString& title) = 0;
    virtual int dialog(const DialogContent& content) = 0;
    virtual void beep() = 0;
};

// Replaces the presenter (nullptr restores the real boxes); returns the old one.
Presenter* setPresenter(Presenter* presenter);

// Whether a box or message dialog is open, from before it shows until it is
// answered: a window that loses the activation meanwhile loses it to the box,
// whose parent is the window active when it opened.
bool Showing();

// A scripted presenter: answers from a queue and records every box and beep.
// An empty queue answers with the box's first button, a dialog with its
// default button.
class Script : public Presenter {
public:
    struct Box {
        QString text;
        int flags;
        QString title;
    };
    Script();
    ~Script() override;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    int show(const QString& text, int flags, const QString& title) override;
    int dialog(const DialogContent& content) override;
    void beep() override { ++beeps; }

    // The texts of the boxes shown, in order.
    QStringList Texts() const;

    // Answers to boxes and dialogs, in the order they come.
    QList<int> answers;
    QList<Box> shown;
    QList<DialogContent> dialogs;
    int beeps = 0;

private:
    Presenter* m_previous;
};

} // namespace MessageBoxes

// Shows a modal message box and returns the code of the button pressed.
int MsgBox(const QString& text, int flags = 0, const QString& title = QString());
// Shows a modal message dialog; YesPressed, NoPressed or CancelPressed.
int MsgDialog(const MessageBoxes::DialogContent& content);
// The system beep.
void Beep();
