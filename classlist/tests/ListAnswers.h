#pragma once
// Scripted answers of the class-list dialogs, for the tests that meet them
// through a command: each fills the dialog's fields and presses its buttons.
#include "widgets/Dialogs.h"

#include <QString>

namespace classlist {

namespace ListAnswers {

// The new-list dialog: a list name, the private box, OK.
ModalDialogs::Script::Action ConfirmNewList(const QString& name, bool isPrivate);
// The new-list dialog: Cancel.
ModalDialogs::Script::Action CancelNewList();
// The pupil dialog: a name and a first name, OK.
ModalDialogs::Script::Action TypePupil(const QString& name, const QString& firstName);

} // namespace ListAnswers

} // namespace classlist
