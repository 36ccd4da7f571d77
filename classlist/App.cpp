#include "App.h"

#include "ListDocument.h"
#include "MessageBox.h"
#include "SabirBasic.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace App {

void UpdateTools()
{
    if (state().UpdateTools)
        state().UpdateTools();
}

bool WritePreferences()
{
    return !state().WritePreferences || state().WritePreferences();
}

void CacheSplashScreen()
{
    if (state().CacheSplashScreen)
        state().CacheSplashScreen();
}

void SetWindowLangage()
{
    if (state().SetWindowLangage)
        state().SetWindowLangage();
}

bool OfferToSaveChanges()
{
    WritePreferences();
    if (!state().SomeThingHasChanged)
        return true;
    const SabirBasic::State& t = SabirBasic::state();
    switch (MsgDialog({t.Warning + QStringLiteral("!"), t.LastWarningBeforeLiving, t.StrNoSaveWarning, t.StrSave,
                       t.StrNoSave, t.StrCancel})) {
    case MessageBoxes::YesPressed:
        if (!ListDocument::Save())
            return false;
        break;
    case MessageBoxes::NoPressed: break;
    default: return false;
    }
    state().SomeThingHasChanged = false;
    return true;
}

void AfficheFileError(const QString& displayName, int code)
{
    const SabirBasic::State& t = SabirBasic::state();
    QString text;
    switch (code) {
    case 100: text = t.StrDestDoesNotExistError; break;
    case 101: text = t.StrFileNotFound; break;
    case 102:
    case -5000: text = t.StrAccessDenied; break;
    case 103: text = t.StrNotEnoughMemory; break;
    case 104: text = t.StrFileInUse; break;
    case 105: text = t.StrInvalidName; break;
    default: text = t.UnKnownError + QStringLiteral(" (") + QString::number(code) + QStringLiteral(")."); break;
    }
    MsgBox(displayName + QStringLiteral(": ") + text, 48, t.Warning + QStringLiteral(" !"));
}

int FileErrorCode(const QFileDevice& file, bool writing)
{
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return 102;
    switch (file.error()) {
    case QFileDevice::PermissionsError: return 102;
    case QFileDevice::OpenError:
        if (!info.dir().exists())
            return 100;
        if (!info.exists() && !writing)
            return 101;
        return 102;
    default: return int(file.error());
    }
}

} // namespace App
