/*
 * Builds the event log window as a top-level window with only a title bar and close and minimize
 * buttons, and checks its own version text against the module's.
 */
#include "services/WEventLog.h"

#include "services/UpdateGlobals.h"
#include "widgets/Widgets.h"

WEventLog::WEventLog(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    Widgets::SetFontSize(List, 10);
}

void WEventLog::CheckVersion()
{
    UpdateGlobals::CheckVersion(QStringLiteral("WEventLog version: ("), QString::fromLatin1(kVersion));
}
