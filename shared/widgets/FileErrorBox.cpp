#include "widgets/FileErrorBox.h"

#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/SabirBasic.h"
#include "core/WholeFiles.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace FileErrorBox {

namespace {

void show(const QString& displayName, const QString& text)
{
    MsgBox(displayName + QStringLiteral(": ") + text, MessageBoxes::kCautionOk,
           SabirBasic::state().Warning + QStringLiteral(" !"));
}

// The box of a read or write of the file at path that failed with code: an
// access refused names the file when the file refuses, else its folder (a
// sticky folder as such); a lock file that cannot be had is named.
void failed(const QString& displayName, int code, const QString& path, bool writing)
{
    const QString target = FileNames::FinalPath(path);
    const QString folder = QFileInfo(target).absolutePath();
    const FileErrors::Refuser refuser = code == FileErrors::AccessDenied ? FileErrors::WhatRefuses(target, writing)
                                                                         : FileErrors::Refuser::Folder;
    if (refuser == FileErrors::Refuser::File)
        show(displayName, SabirBasic::state().StrAccessDeniedFile + QDir::toNativeSeparators(target));
    else if (refuser == FileErrors::Refuser::StickyFolder)
        show(displayName, SabirBasic::state().StrAccessDeniedSticky.arg(QDir::toNativeSeparators(folder)));
    else if (refuser == FileErrors::Refuser::StickyOpenFolder)
        show(displayName, SabirBasic::state().StrAccessDeniedStickyOpen.arg(QDir::toNativeSeparators(folder)));
    else if (code == FileErrors::LockFileRefused)
        AfficheFileError(displayName, code, QDir::toNativeSeparators(FileNames::LockPath(target)));
    else
        AfficheFileError(displayName, code, folder);
}

} // namespace

void AfficheFileError(const QString& displayName, int code, const QString& folder)
{
    show(displayName, FileErrors::Text(code, folder));
}

void ReadFailed(const QString& path, int code) { failed(QFileInfo(path).fileName(), code, path, false); }

void WriteFailed(const QString& path, int code, const QString& displayName)
{
    failed(displayName.isEmpty() ? QFileInfo(path).fileName() : displayName, code, path, true);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& displayName)
{
    const int code = WholeFiles::WriteWhole(path, bytes);
    if (code != 0)
        WriteFailed(path, code, displayName);
    return code == 0;
}

} // namespace FileErrorBox
