#pragma once
// File errors: the codes a failed file operation is reported with, their
// texts in the current language, and the code of a Qt file that failed.
#include <QString>

class QFileDevice;

namespace FileErrors {

enum Code {
    DestinationMissing = 100,
    FileNotFound = 101,
    AccessDenied = 102,
    NotEnoughMemory = 103,
    FileInUse = 104,
    InvalidName = 105,
    // The older code for a refused access; reported like AccessDenied.
    AccessDeniedOld = -5000,
};

// The text of a code: the localized text of a known code, or the
// unknown-error text followed by " (", the code and ")."; AccessDenied names
// folder after its text when one is given (AccessDeniedOld never does).
QString Text(int code, const QString& folder = QString());

// The code of a file operation that failed (reading or writing the file).
int CodeOf(const QFileDevice& file, bool writing);

// Writes bytes as the whole new content of the file at path, in one step: a
// failure leaves the old file as it was. 0, or the code of the failure.
int WriteWhole(const QString& path, const QByteArray& bytes);

} // namespace FileErrors
