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

bool WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& displayName)
{
    const int code = WriteWhole(path, bytes);
    if (code != 0) {
        const QFileInfo info(path);
        AfficheFileError(displayName.isEmpty() ? info.fileName() : displayName, code, info.absolutePath());
    }
    return code == 0;
}

} // namespace FileErrors
