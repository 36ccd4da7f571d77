#include "FileErrorBox.h"

#include "MessageBox.h"
#include "SabirBasic.h"

namespace FileErrors {

void AfficheFileError(const QString& displayName, int code)
{
    MsgBox(displayName + QStringLiteral(": ") + Text(code), MessageBoxes::kCautionOk,
           SabirBasic::state().Warning + QStringLiteral(" !"));
}

} // namespace FileErrors
