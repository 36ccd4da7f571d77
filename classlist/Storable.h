#pragma once
// What a class list file can hold: its texts are stored one byte a letter in
// Mac Roman, so a letter without a Mac Roman byte ("ł", "ő", an emoji)
// cannot be stored. Such a text is refused with a message that names the
// letters, never changed silently.
#include <QStringList>

namespace classlist {

namespace AListModule {

// The letters of texts that a list file cannot hold, each once.
QString UnstorableLetters(const QStringList& texts);
// True when every text can be stored; otherwise shows the message naming the
// letters and returns false.
bool AcceptStorable(const QStringList& texts);

} // namespace AListModule

} // namespace classlist
