#include "core/ListNames.h"

#include "core/ClassLib.h"
#include "core/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace ListNames {

QString DataFolder() { return QDir(Folders::Documents()).filePath(QString::fromLatin1(kDataFolder)); }

bool HasListExtension(const QString& displayName)
{
    return ClassLib::InStr(1, displayName, QString::fromLatin1(kListExtension)) > 1;
}

QString ListName(const QString& displayName, const QString& extension)
{
    const int at = ClassLib::InStr(1, displayName, extension);
    return at < 1 ? displayName : ClassLib::Mid(displayName, 1, at - 1);
}

QStringList PathFields(const QString& absolutePath)
{
    return QDir::fromNativeSeparators(absolutePath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString ListLabel(const QString& absolutePath, const QString& listName, const QString& nameSeparator)
{
    const QStringList fields = PathFields(absolutePath);
    const qsizetype n = fields.size();
    QString label = nameSeparator + listName;
    for (qsizetype k = n - 1; k >= n - 4; --k)
        label.prepend(QStringLiteral("->") + (k >= 1 ? fields[k - 1] : QString()));
    return label.mid(2);
}

QString TargetFolder(const QString& absolutePath)
{
    QString folder = QDir::toNativeSeparators(QFileInfo(absolutePath).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString PrefixName(const QString& name, const QString& firstName) { return name.left(2) + firstName.left(2); }

} // namespace ListNames
