// The whole-file write every program saves through, on a full disk: a real
// full file system where the test may mount one, and everywhere a file size
// limit that fails the write as a full disk does. The write either puts every
// byte in place or leaves the old file byte for byte, and says why.
#include "FileErrors.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A file of 61 bytes rewritten: its new bytes fit the save file's buffer and
// meet the full disk only when they are flushed. A file of 40 KiB: the write
// itself comes back short.
void sizes()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<bool>("existing");
    QTest::newRow("small file rewritten") << QByteArray(61, 'o') << QByteArray(70, 'n') << true;
    QTest::newRow("large file rewritten") << QByteArray(61, 'o') << QByteArray(40 * 1024, 'n') << true;
    QTest::newRow("small new file") << QByteArray() << QByteArray(195, 'n') << false;
    QTest::newRow("large new file") << QByteArray() << QByteArray(40 * 1024, 'n') << false;
}

// What a failed write leaves: the old file as it was (or none) and nothing
// beside it.
void checkNothingChanged(const QString& folder, const QString& path, const QByteArray& old, bool existing,
                         const QStringList& others = {})
{
    QCOMPARE(QFile::exists(path), existing);
    if (existing)
        QCOMPARE(bytesOf(path), old);
    QStringList expected = others;
    if (existing)
        expected << QFileInfo(path).fileName();
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
}

} // namespace

class TestWholeFileWrite : public QObject {
    Q_OBJECT
private slots:
    void written_data() { sizes(); }
    void written()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        if (existing)
            QVERIFY(write(path, old));
        QCOMPARE(FileErrors::WriteWhole(path, now), 0);
        QCOMPARE(bytesOf(path), now);
    }

    void fullFileSystem_data() { sizes(); }
    void fullFileSystem()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(bool, existing);
        FullFileSystem disk;
        if (disk.Folder().isEmpty())
            QSKIP(qPrintable(disk.Reason()));
        const QString path = disk.Folder() + "/List.orv";
        if (existing)
            QVERIFY(write(path, old));
        QVERIFY(disk.Fill());
        const int code = FileErrors::WriteWhole(path, now);
        QVERIFY2(code == FileErrors::DiskFull || code == FileErrors::IoError, qPrintable(QString::number(code)));
        checkNothingChanged(disk.Folder(), path, old, existing, {"filler"});
    }

    void fileSizeLimit_data() { sizes(); }
    void fileSizeLimit()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        if (existing)
            QVERIFY(write(path, old));
        int code = 0;
        {
            FileSizeLimit limit(32);
            code = FileErrors::WriteWhole(path, now);
        }
        QCOMPARE(code, int(FileErrors::IoError));
        checkNothingChanged(dir.path(), path, old, existing);
    }

    // A failure always has a code of its own, never 0 ("written"): a write
    // that came back short with no error, a full disk (/dev/full fails every
    // write as a full disk does).
    void codes()
    {
        QFile full("/dev/full");
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(FileErrors::CodeOf(full, true), int(FileErrors::IoError));
        QCOMPARE(full.write("x"), -1);
        QCOMPARE(FileErrors::CodeOf(full, true), int(FileErrors::DiskFull));
    }
};

QTEST_MAIN(TestWholeFileWrite)
#include "tst_wholefilewrite.moc"
