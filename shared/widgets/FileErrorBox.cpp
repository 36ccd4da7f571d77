#include "FileErrorBox.h"

#include "MessageBox.h"
#include "SabirBasic.h"

#include <QFileInfo>
#include <QSaveFile>

namespace FileErrors {

void AfficheFileError(const QString& displayName, int code)
{
    MsgBox(displayName + QStringLiteral(": ") + Text(code), MessageBoxes::kCautionOk,
           SabirBasic::state().Warning + QStringLiteral(" !"));
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    AfficheFileError(QFileInfo(path).fileName(), CodeOf(out, true));
    return false;
}

} // namespace FileErrors
