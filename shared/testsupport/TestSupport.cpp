#include "TestSupport.h"

#include "CryptModule.h"
#include "ModuleState.h"
#include "SabirBasic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

void ResetAll()
{
    ModuleStates::ResetAll();
}

void ApplyLangage(int langage)
{
    SabirBasic::state().Langage = langage;
    SabirBasic::SetLangage();
}

void Snapshot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("SUITE_SNAPSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString HeldPassword()
{
    TPsw copy = *CryptModule::state().CurrentPassWord;
    copy.ShowPsw();
    return copy.Text();
}
