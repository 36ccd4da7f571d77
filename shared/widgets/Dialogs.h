#pragma once
// Modal dialogs and file dialogs, behind one layer that tests can script:
// a scripted modal dialog is handed to the next queued action (which fills
// its fields and presses its buttons) instead of being shown; a scripted file
// dialog answers the next queued path ("" for Cancel).
#include "widgets/ScriptStack.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

namespace ModalDialogs {

// Shows dialog modally; returns once it has hidden itself. A dialog shown
// again opens where it was when it hid (where the user left it), not placed
// anew by the toolkit.
void RunModal(QDialog& dialog);

class Script : public ScriptStack<Script> {
public:
    using Action = std::function<void(QDialog&)>;

    // Object names of the dialogs run, in order.
    QStringList shown;
    // An empty queue leaves the dialog untouched (as if the user closed it at once).
    QList<Action> actions;
};

} // namespace ModalDialogs

namespace FileDialogs {

// The file dialogs are the toolkit's own (not the desktop's), so that they
// speak the program's language and show the captions given.

// The file chosen to open, or "" when the user cancels. filter: "Name (*.ext)";
// action: the caption of the action button ("" leaves the toolkit's "Open").
QString GetOpenFile(const QString& title, const QString& folder, const QString& filter,
                    const QString& action = QString());
// The file chosen to save into, or "" when the user cancels.
QString GetSaveFile(const QString& title, const QString& prompt, const QString& suggestedPath, const QString& filter);

class Script : public ScriptStack<Script> {
public:
    struct Request {
        QString title;
        QString startPath;
        QString filter;
        // The action button's caption asked for ("" for the toolkit's own).
        QString action;
    };

    QList<Request> shown;
    // Answers in order; an empty queue answers Cancel.
    QStringList answers;
};

} // namespace FileDialogs
