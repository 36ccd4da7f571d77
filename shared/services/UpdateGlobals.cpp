/*
 * Scores a dotted version text as one integer, and warns through an information box when a class's
 * version text scores below the module's current one.
 */
#include "services/UpdateGlobals.h"

#include "core/ClassLib.h"
#include "widgets/MessageBox.h"

#include <QStringList>

namespace UpdateGlobals {

qint32 GetUpdateVersion(const QString& s)
{
    const QStringList fields = s.split(QLatin1Char('.'));
    if (fields.size() != 3) {
        MsgBox(QStringLiteral("This version string: ") + s + QStringLiteral(" is not correctly formated"),
               MessageBoxes::kInformationOk);
        return 0;
    }
    return ClassLib::ToInt32(100 * ClassLib::Val(fields[0]) + 10 * ClassLib::Val(fields[1]) + ClassLib::Val(fields[2]));
}

void CheckVersion(const QString& label, const QString& classVersion)
{
    const QString current = QString::fromLatin1(kCurrentVersion);
    // Example: "1.9.9" scores 199 against 200 for "2.0.0", so the warning shows.
    if (GetUpdateVersion(classVersion) < GetUpdateVersion(current))
        MsgBox(QStringLiteral("Warning !\n") + label + classVersion + QStringLiteral(") is not current version: (")
                   + current + QStringLiteral(")."),
               MessageBoxes::kInformationOk);
}

} // namespace UpdateGlobals
