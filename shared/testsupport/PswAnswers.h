#pragma once
// Scripted answers of the password dialog, for the tests that meet it
// through a command: each one fills the dialog's fields and presses its
// buttons as a user would.
#include "widgets/Dialogs.h"

#include <QString>

namespace PswAnswers {

// Types password and presses OK: the answer of the ask mode.
ModalDialogs::Script::Action Type(const QString& password);
// Types password, presses OK, types it again in the confirmation row and
// presses its OK: a new password in the define mode.
ModalDialogs::Script::Action Define(const QString& password);
// Presses Cancel.
ModalDialogs::Script::Action Cancel();

} // namespace PswAnswers
