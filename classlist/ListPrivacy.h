#pragma once

namespace classlist {

// The open list's privacy and its password.
namespace ListDocument {

// Makes a private list public (after a warning when it came from a private
// file, and a caution when results files of its folder are enciphered under
// its password) or a public one private (under the list password still held,
// or asking one when none is).
void DoPublicPrivate();
// Changes the list password (after the same caution about results files):
// the old one first, then the new one twice.
void DoChangePsw();
// Asks a new list password; the list is private under it, or public without
// one when the user cancels. Neither marks the list changed nor refreshes.
bool DoNewPassWord();

} // namespace ListDocument

} // namespace classlist
