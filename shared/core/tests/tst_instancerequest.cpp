// The request a second start of a program hands the running one: its bytes,
// and what the running one takes of bytes that any process of the user may
// write.
#include "core/InstanceRequest.h"
#include "testsupport/TestSupport.h"

#include <QTest>

using InstanceRequest::Decoded;

// Registering Decoded::Status with Qt's meta-type system lets QVariant hold the enum.
Q_DECLARE_METATYPE(Decoded::Status)

class TestInstanceRequest : public QObject {
    Q_OBJECT
private slots:
    // Each row's bytes are a four-byte header, a four-byte big-endian count, then for each path a
    // four-byte big-endian byte length and the path's bytes.
    void encode_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no document") << QStringList() << Hex("4B4F5231 00000000");
        QTest::newRow("one") << QStringList{"/a.orv"} << Hex("4B4F5231 00000001 00000006 2F612E6F7276");
        // "/é" has length 3 since é takes two bytes in UTF-8.
        QTest::newRow("two, one in UTF-8")
            << QStringList{"/é", "/b"} << Hex("4B4F5231 00000002 00000003 2FC3A9 00000002 2F62");
    }
    void encode()
    {
        QFETCH(QStringList, paths);
        QFETCH(QByteArray, bytes);
        QCOMPARE(InstanceRequest::Encode(paths), bytes);
        const Decoded decoded = InstanceRequest::Decode(bytes);
        QCOMPARE(decoded.status, Decoded::Complete);
        QCOMPARE(decoded.paths, paths);
        // The answer to a request is the header alone.
        QCOMPARE(InstanceRequest::Answer(), Hex("4B4F5231"));
    }

    // Every prefix of a request is incomplete, never refused.
    void prefixesAreIncomplete()
    {
        const QByteArray bytes = InstanceRequest::Encode({"/home/a/Documents/list.orv", "/tmp/é b.orv"});
        // n runs from 0 to one short of the whole, so every strict prefix, the empty one too, must
        // wait for more bytes.
        for (qsizetype n = 0; n < bytes.size(); ++n)
            QCOMPARE(InstanceRequest::Decode(bytes.left(n)).status, Decoded::Incomplete);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("another magic number") << Hex("4B4F5232 00000000");
        QTest::newRow("a text line") << QByteArray("/home/a/list.orv\n");
        // One wrong byte is enough to refuse, where a right first byte alone would be incomplete.
        QTest::newRow("a wrong first byte alone") << Hex("00");
        // The count is read as signed, so FFFFFFFF is negative and refused.
        QTest::newRow("a negative count") << Hex("4B4F5231 FFFFFFFF");
        QTest::newRow("65 paths") << Hex("4B4F5231 00000041");
        QTest::newRow("an empty path") << Hex("4B4F5231 00000001 00000000");
        QTest::newRow("a length past the most") << Hex("4B4F5231 00000001 00001001");
        QTest::newRow("a negative length") << Hex("4B4F5231 00000001 80000000");
        QTest::newRow("a relative path") << Hex("4B4F5231 00000001 00000005 612E6F7276");
        QTest::newRow("a file address") << (Hex("4B4F5231 00000001 0000000D") + "file:///a.orv");
        QTest::newRow("a NUL in the path") << Hex("4B4F5231 00000001 00000003 2F0061");
        QTest::newRow("a line end in the path") << Hex("4B4F5231 00000001 00000003 2F0A61");
        QTest::newRow("not UTF-8") << Hex("4B4F5231 00000001 00000002 2FE9");
        QTest::newRow("UTF-8 cut short") << Hex("4B4F5231 00000001 00000002 2FC3");
        // Even one byte after the count's last path makes the whole request refused.
        QTest::newRow("bytes after the last path") << Hex("4B4F5231 00000001 00000002 2F61 00");
        // The length field looks fine, but the bytes after it go past kMostBytes, so the total
        // size alone refuses it.
        QTest::newRow("longer than any request")
            << (Hex("4B4F5231 00000001 00001000 2F") + QByteArray(InstanceRequest::kMostBytes, 'a'));
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        const Decoded decoded = InstanceRequest::Decode(bytes);
        QCOMPARE(decoded.status, Decoded::Refused);
        QVERIFY(decoded.paths.isEmpty());
    }

    void controlCharacters_data()
    {
        QTest::addColumn<char16_t>("character");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("U+0001") << u'\u0001' << false;
        QTest::newRow("a tab") << u'\t' << false;
        QTest::newRow("U+001F") << u'\u001F' << false;
        QTest::newRow("DEL") << u'\u007F' << false;
        // The C1 range, U+0080 to U+009F, is refused like C0 and DEL.
        QTest::newRow("U+0080, the first C1") << u'\u0080' << false;
        QTest::newRow("U+0085, next line") << u'\u0085' << false;
        QTest::newRow("U+009B, the control sequence introducer") << u'\u009B' << false;
        QTest::newRow("U+009F, the last C1") << u'\u009F' << false;
        QTest::newRow("a blank") << u' ' << true;
        // The first character after C1 is taken.
        QTest::newRow("U+00A0, the no-break space after C1") << u'\u00A0' << true;
        QTest::newRow("U+00E9") << u'\u00E9' << true;
    }
    // A path with a control character, C0, DEL or C1, is neither sent nor
    // taken; the characters around them are.
    void controlCharacters()
    {
        QFETCH(char16_t, character);
        QFETCH(bool, acceptable);
        // The tested character sits between "6" and "B", so only it decides the outcome.
        const QString path = "/home/a/6" + QString(QChar(character)) + "B.orv";
        QCOMPARE(InstanceRequest::IsAcceptablePath(path), acceptable);
        // Whatever Encode gives for a refused path, Decode must refuse it, and take it whole
        // otherwise.
        const Decoded decoded = InstanceRequest::Decode(InstanceRequest::Encode({path}));
        QCOMPARE(decoded.status, acceptable ? Decoded::Complete : Decoded::Refused);
    }

    // The longest request there may be is taken whole.
    void mostPathsAtTheirLongest()
    {
        // A slash plus kMostPathBytes - 1 ASCII letters makes a path exactly kMostPathBytes bytes
        // long.
        const QString path = "/" + QString(InstanceRequest::kMostPathBytes - 1, QLatin1Char('a'));
        const QStringList paths(InstanceRequest::kMostPaths, path);
        const QByteArray bytes = InstanceRequest::Encode(paths);
        // kMostBytes is exactly the header, the count and kMostPaths paths, each with its length
        // field, at their longest.
        QCOMPARE(bytes.size(), InstanceRequest::kMostBytes);
        QCOMPARE(InstanceRequest::Decode(bytes).paths, paths);
        // One byte past the longest path is no longer acceptable.
        QVERIFY(!InstanceRequest::IsAcceptablePath(path + "a"));
    }
};

QTEST_GUILESS_MAIN(TestInstanceRequest)
#include "tst_instancerequest.moc"
