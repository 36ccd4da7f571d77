#pragma once
// The file error box every program shows for a file it could not read or
// write: the file's name, ": " and the text of the error code (an access
// refused names folder), in a caution box titled with the warning word and " !".
#include "core/FileErrors.h"

namespace FileErrors {

void AfficheFileError(const QString& displayName, int code, const QString& folder = QString());

// Writes bytes as the whole new content of the file at path through
// WriteWhole (a failure leaves the old file as it was) and reports a failure
// with the file error box, under displayName (the file's name when empty),
// an access refused naming the file's folder; true when the file was written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& displayName = QString());

} // namespace FileErrors
