#pragma once
// The seed inputs of fuzz targets, and how the seed maker (fuzz_seeds)
// writes them: <corpus>/<target>/<name>.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdio>
#include <utility>

// Each seed's file name and bytes.
using Seeds = QList<std::pair<QByteArray, QByteArray>>;

inline bool WriteSeeds(const QDir& corpus, const char* target, const Seeds& seeds)
{
    const QString folder = corpus.filePath(QString::fromLatin1(target));
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : seeds) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
    }
    return true;
}
