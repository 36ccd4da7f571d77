#include "widgets/FileErrorBox.h"

#include "core/SabirBasic.h"
#include "widgets/MessageBox.h"

#include <QFileInfo>

namespace FileErrors {

void AfficheFileError(const QString& displayName, int code, const QString& folder)
{
    MsgBox(displayName + QStringLiteral(": ") + Text(code, folder), MessageBoxes::kCautionOk,
           SabirBasic::state().Warning + QStringLiteral(" !"));
}

void ReadFailed(const QString& path, int code)
{
    AfficheFileError(QFileInfo(path).fileName(), code, QFileInfo(FinalPath(path)).absolutePath());
}

void WriteFailed(const QString& path, int code, const QString& displayName)
{
    AfficheFileError(displayName.isEmpty() ? QFileInfo(path).fileName() : displayName, code,
                     QFileInfo(FinalPath(path)).absolutePath());
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& displayName)
{
    const int code = WriteWhole(path, bytes);
    if (code != 0)
        WriteFailed(path, code, displayName);
    return code == 0;
}

} // namespace FileErrors
