#pragma once
// The file error box every program shows for a file it could not read or
// write: the file's name, ": " and the text of the error code (an access
// refused names folder), in a caution box titled with the warning word and " !".
#include "FileErrors.h"

namespace FileErrors {

void AfficheFileError(const QString& displayName, int code, const QString& folder = QString());

} // namespace FileErrors
