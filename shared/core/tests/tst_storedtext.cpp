// Stored text: Mac Roman bytes and the binary stream's integers.
#include "core/BinaryStream.h"
#include "core/TextEncoding.h"

#include <QTest>

class TestStoredText : public QObject {
    Q_OBJECT
private slots:
    void macRoman_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Dupont" << QByteArray("Dupont");
        QTest::newRow("accents") << QString::fromUtf8("Élève") << QByteArray::fromHex("83 6c 8f 76 65");
        QTest::newRow("euro oe quote ellipsis") << QString::fromUtf8("€œ’…") << QByteArray::fromHex("db cf d5 c9");
        QTest::newRow("german") << QString::fromUtf8("Grüße") << QByteArray::fromHex("47 72 9f a7 65");
    }
    // Each row is checked both ways, so a table entry that encodes correctly but decodes to
    // another character still fails.
    void macRoman()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextEncoding::macRoman().encode(text), bytes);
        QCOMPARE(TextEncoding::macRoman().decode(bytes), text);
    }

    void missingCharactersKeepTheirLowByte()
    {
        // U+2603 (snowman) and U+1F600 have no Mac Roman byte.
        QCOMPARE(TextEncoding::macRoman().encode(QString::fromUtf8("a☃b")), QByteArray::fromHex("61 03 62"));
        // The emoji is two UTF-16 units in the QString, yet it yields one byte, 0x00, the low byte
        // of 0x1F600: encoding works on whole code points.
        QCOMPARE(TextEncoding::macRoman().encode(QString::fromUtf8("😀")), QByteArray::fromHex("00"));
    }

    // What can be stored: every character with a Mac Roman byte, and nothing else.
    void canEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");
        QTest::newRow("ascii") << "Tulipe 42" << true;
        QTest::newRow("accents and euro") << QString::fromUtf8("Élève€œ") << true;
        // An empty string has no character without a byte, so it counts as storable.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("snowman") << QString::fromUtf8("a☃b") << false;
        QTest::newRow("emoji") << QString::fromUtf8("😀") << false;
        QTest::newRow("cyrillic") << QString::fromUtf8("Жук") << false;
    }
    void canEncode()
    {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        QCOMPARE(TextEncoding::macRoman().canEncode(text), storable);
    }

    void holdsOnlyCharactersWithAByte_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("held");
        QTest::newRow("ascii") << uint('a') << true;
        // NUL has a byte of its own, so it is held like any ASCII character.
        QTest::newRow("NUL") << 0u << true;
        QTest::newRow("e acute") << 0xE9u << true;
        // Lookalikes differ: the micro sign and small pi are held, while capital mu and capital pi
        // are not.
        QTest::newRow("micro sign") << 0xB5u << true;
        QTest::newRow("capital mu") << 0x39Cu << false;
        QTest::newRow("small pi") << 0x3C0u << true;
        QTest::newRow("capital pi") << 0x3A0u << false;
        QTest::newRow("capital omega") << 0x3A9u << true;
        QTest::newRow("small omega") << 0x3C9u << false;
        QTest::newRow("snowman") << 0x2603u << false;
        QTest::newRow("beyond 16 bits") << 0x1F600u << false;
    }
    void holdsOnlyCharactersWithAByte()
    {
        QFETCH(uint, character);
        QFETCH(bool, held);
        QCOMPARE(TextEncoding::macRoman().Holds(char32_t(character)), held);
    }

    // For each of the two encodings, the 256 byte values must decode to characters that encode
    // back to the same bytes, so no two bytes share a character.
    void everyByteRoundTrips()
    {
        for (const TextEncoding* enc : {&TextEncoding::macRoman(), &TextEncoding::windows1252()}) {
            QByteArray all(256, '\0');
            for (int i = 0; i < 256; ++i)
                all[i] = char(i);
            QCOMPARE(enc->encode(enc->decode(all)), all);
        }
    }

    void integersAreBigEndian()
    {
        QByteArray bytes;
        BinaryStream out(&bytes);
        out.WriteInt32(0x01020304);
        out.WriteInt32(-2);
        out.Write("xy");
        // Integers go out most significant byte first, and -2 as two's complement; Write adds the
        // raw bytes with no length before them.
        QCOMPARE(bytes, QByteArray::fromHex("01020304 fffffffe 7879"));

        BinaryStream in(bytes);
        QCOMPARE(in.ReadInt32(), 0x01020304);
        // After one four-byte integer, 6 of the 10 bytes remain.
        QCOMPARE(in.BytesLeft(), 6);
        QCOMPARE(in.ReadInt32(), -2);
        QCOMPARE(in.Read(2), QByteArray("xy"));
        QVERIFY(!in.ReadError());
    }

    void shortReadSetsTheErrorState()
    {
        BinaryStream in(QByteArray::fromHex("0000"));
        // Only two bytes are there: the short integer reads as 0 and sets the error state.
        QCOMPARE(in.ReadInt32(), 0);
        QVERIFY(in.ReadError());

        BinaryStream bytes(QByteArray("abc"));
        // A short Read still returns the bytes it has, here all three, and flags the error.
        QCOMPARE(bytes.Read(5), QByteArray("abc"));
        QVERIFY(bytes.ReadError());
    }
};

QTEST_GUILESS_MAIN(TestStoredText)
#include "tst_storedtext.moc"
