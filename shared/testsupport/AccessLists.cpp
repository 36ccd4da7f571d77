/*
 * Reads and writes the POSIX access control list of a file or folder as the raw bytes of its
 * extended attribute, through getxattr, setxattr and removexattr. attributeName chooses between
 * the list a path has and the default list a folder passes on. AccessListsReason sets
 * kNamedUserList on a probe file to learn whether the folder's file system keeps such lists.
 */
#include "testsupport/AccessLists.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>

namespace {

const char* attributeName(bool folderDefault)
{
    return folderDefault ? "system.posix_acl_default" : "system.posix_acl_access";
}

} // namespace

QByteArray AccessList(const QString& path, bool folderDefault)
{
    const QByteArray native = QFile::encodeName(path);
    // A list longer than 4096 bytes makes getxattr fail. That, a missing attribute, or any error
    // gives an empty result.
    QByteArray acl(4096, Qt::Uninitialized);
    const ssize_t size = ::getxattr(native.constData(), attributeName(folderDefault), acl.data(), size_t(acl.size()));
    return size > 0 ? acl.left(size) : QByteArray();
}

bool SetAccessList(const QString& path, const QByteArray& hex, bool folderDefault)
{
    const QByteArray native = QFile::encodeName(path);
    const QByteArray acl = QByteArray::fromHex(hex);
    // Empty hex removes the list. ENODATA (there was no list) counts as done.
    if (acl.isEmpty())
        return ::removexattr(native.constData(), attributeName(folderDefault)) == 0 || errno == ENODATA;
    return ::setxattr(native.constData(), attributeName(folderDefault), acl.constData(), size_t(acl.size()), 0) == 0;
}

QString AccessListsReason(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/.acl-probe");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("no probe file could be made in ") + folder;
    file.close();
    const bool kept = SetAccessList(probe, kNamedUserList);
    // errno is kept before QFile::remove can overwrite it.
    const int error = errno;
    QFile::remove(probe);
    return kept ? QString()
                : QStringLiteral("the file system here keeps no access control lists (")
                      + QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(")");
}
