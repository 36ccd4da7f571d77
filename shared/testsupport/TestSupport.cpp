#include "testsupport/TestSupport.h"

#include "core/CryptModule.h"
#include "core/ModuleState.h"
#include "core/SabirBasic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWidget>

void ResetAll() { ModuleStates::ResetAll(); }

void ApplyLangage(int langage)
{
    SabirBasic::state().Langage = langage;
    SabirBasic::SetLangage();
}

void LanguageRows()
{
    QTest::addColumn<int>("langage");
    QTest::newRow("en") << 0;
    QTest::newRow("fr") << 1;
    QTest::newRow("de") << 2;
}

void Snapshot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("SUITE_SNAPSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void SnapshotShown(QWidget& window, const QString& name)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Snapshot(&window, name);
    window.hide();
}

bool ShowsWholeText(const QWidget* control, int lines)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width() * lines;
    return control->sizeHint().width() <= control->width();
}

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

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

QString ShortFile()
{
    QFile file(QStringLiteral("/sys/devices/system/cpu/online"));
    return file.open(QIODevice::ReadOnly) && file.readAll().size() < file.size() ? file.fileName() : QString();
}

QString HeldPassword()
{
    TPsw copy = *CryptModule::state().CurrentPassWord;
    copy.ShowPsw();
    return copy.Text();
}
