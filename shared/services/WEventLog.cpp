#include "WEventLog.h"

#include "UpdateGlobals.h"
#include "Widgets.h"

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
