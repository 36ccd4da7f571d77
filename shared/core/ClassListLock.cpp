#include "core/ClassListLock.h"

#include <QFileInfo>

ClassListLock::ClassListLock(const QString& listPath, int waitMs) : m_lock(LockPath(listPath))
{
    m_lock.tryLock(waitMs);
}

QString ClassListLock::LockPath(const QString& listPath)
{
    const QFileInfo list(listPath);
    return list.absolutePath() + QStringLiteral("/.") + list.fileName() + QStringLiteral(".lock");
}
