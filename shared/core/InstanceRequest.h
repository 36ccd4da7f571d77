#pragma once
// What a second start of a program hands the running one: the documents it
// was given, as absolute paths. No sockets here (InstanceServer sends and
// receives it); the bytes are checked before anything is taken, since any
// process of the user may write them.
//
// A request: the magic number "KOR1" (4B 4F 52 31), the count of paths
// (0 to kMostPaths), then each path as its length in bytes (1 to
// kMostPathBytes) and its UTF-8 bytes; every number a 32-bit big-endian
// integer. A path is absolute, with no control character (C0, DEL or C1:
// U+0000 to U+001F, U+007F to U+009F). The running program answers a
// request it took with the magic number alone.
#include <QByteArray>
#include <QStringList>

namespace InstanceRequest {

inline constexpr qint32 kMagic = 0x4B4F5231;
inline constexpr qint32 kMostPaths = 64;
inline constexpr qint32 kMostPathBytes = 4096;
// The longest request: the two numbers, then the most paths at their longest.
inline constexpr qint64 kMostBytes = 8 + qint64(kMostPaths) * (4 + kMostPathBytes);

// A path that a request may carry: absolute, at most kMostPathBytes in
// UTF-8, no control character (C0, DEL or C1).
bool IsAcceptablePath(const QString& path);

// The request for paths (each acceptable; at most kMostPaths).
QByteArray Encode(const QStringList& paths);
// The answer to a request taken.
QByteArray Answer();

struct Decoded {
    enum Status { Incomplete, Refused, Complete };
    Status status = Incomplete;
    QStringList paths;
};
// The request in bytes received so far: Incomplete while it may still become
// one, Refused as soon as it cannot (a wrong magic number or count, a length
// out of range, bytes that are not UTF-8, a path not acceptable, bytes after
// the last path), Complete with its paths.
Decoded Decode(const QByteArray& bytes);

} // namespace InstanceRequest
