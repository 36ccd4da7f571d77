#pragma once
// The file error box every program shows for a file it could not read or
// write: the file's name, ": " and the text of the error code (an access
// refused names the folder, the file when the file refuses, or the folder
// as sticky when its sticky bit refuses), in a caution box titled with the
// warning word and " !".
#include <QByteArray>
#include <QString>

namespace FileErrorBox {

void AfficheFileError(const QString& displayName, int code, const QString& folder = QString());

// The box of a read of the file at path that failed with code: under its
// name; an access refused names what refused (FileErrors::WhatRefuses), the
// file path finally is or its folder.
void ReadFailed(const QString& path, int code);

// The box of a write of the file at path that failed with code: under
// displayName (the file's name when empty); an access refused names what
// refused, as for a read. Shown once any lock held for the write is let go.
void WriteFailed(const QString& path, int code, const QString& displayName = QString());

// Writes bytes as the whole new content of the file at path through
// WholeFiles::WriteWhole (a failure leaves the old file as it was) and
// reports a failure with WriteFailed; true when the file was written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& displayName = QString());

} // namespace FileErrorBox
