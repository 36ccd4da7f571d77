/*
 * Builds the product name and version strings from Program(). The short version joins major, minor
 * and revision with dots, the long version adds the build, and the window title joins the name and
 * the long version.
 */
#include "services/ProgramTitle.h"

#include "core/ProgramModule.h"
#include "core/SabirBasic.h"

namespace ProgramTitle {

QString ProductName() { return QString::fromUtf8(Program().Variant().productName); }

SUVersion::Fields Version()
{
    const ProgramVersion v = Program().Version();
    return {quint32(v.major), quint32(v.minor), quint32(v.revision)};
}

QString ShortVersion()
{
    const ProgramVersion v = Program().Version();
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

QString LongVersion() { return ShortVersion() + QStringLiteral(" (Build %1)").arg(Program().Version().build); }

QString WindowTitle() { return ProductName() + QStringLiteral("  Version ") + LongVersion(); }

} // namespace ProgramTitle
