#include "FileErrorBox.h"

#include "MessageBox.h"
#include "SabirBasic.h"

namespace FileErrors {

void AfficheFileError(const QString& displayName, int code, const QString& folder)
{
    MsgBox(displayName + QStringLiteral(": ") + Text(code, folder), MessageBoxes::kCautionOk,
           SabirBasic::state().Warning + QStringLiteral(" !"));
}

} // namespace FileErrors
