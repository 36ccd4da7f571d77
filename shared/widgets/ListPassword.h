#pragma once
// Asking for passwords that already exist: the password of a private class
// list file, at most three tries, and the one question behind it, which the
// pupil login asks too.
#include <QString>
#include <optional>

namespace ClassListFile {
class Reader;
}

namespace ListPassword {

// Asks an existing password in the password dialog, the file (or pupil)
// named under the field. With needed the typed password must equal the held
// one, which the dialog is given; otherwise the dialog never sees it. True with the typed password in
// clear in CryptModule's CurrentPassWord; false, and the held password
// untouched, when the user cancels.
bool DoGetPsw(const QString& fileName, bool needed);

// What the third wrong list password ends with: the invalid-password box
// (the class-list program), nothing more (the exercise program), or the
// wrong-password question whose answer, Yes or No, ends the reading all the
// same (the statistics program).
enum class LastTry { InvalidBox, Silent, AskAgain };

// Asks the list password of a private file whose marker field reader has
// read, until one opens the marker: after a wrong password the user is asked
// whether to try again (twice), the third wrong one ends as last says. Every try is tested under a key snapshot, so
// neither the held password nor the key of the open list changes; the right password leaves the ciphers keyed with it.
// The typed password, or nothing.
std::optional<QString> AskListPassword(ClassListFile::Reader& reader, const QString& fileName,
                                       LastTry last = LastTry::InvalidBox);

} // namespace ListPassword
