#pragma once
// One text field of a stored record, in its plain form (a count and one byte
// per character) or its enciphered form (a count and the enciphered bytes of
// the padded source: ten length digits, the text, "@" up to the block size).
#include "core/BinaryStream.h"

#include <QByteArray>
#include <QString>

class Blowfish;
class CounterCipher;
class EncryptKor;

class TCryptedString {
public:
    // The padded source of the enciphered form: kLengthDigits decimal digits
    // giving the text's byte count, the text's bytes in the stored encoding,
    // then kPadding up to a whole number of blocks: kBlockSize for Blowfish
    // ECB, the form of every stored file, kCounterBlockSize for the counter
    // cipher.
    static constexpr qsizetype kLengthDigits = 10;
    static constexpr char kPadding = '@';
    static constexpr qsizetype kBlockSize = 8;
    static constexpr qsizetype kCounterBlockSize = 16;

    // The text in clear.
    QString StrOriginal;
    // The enciphered bytes as read, for a field deciphered only once its key
    // is known (a file's marker field); empty for none.
    QByteArray BinaryCryptedStream;

    // The text, as the stored encoding holds it.
    void Set(const QString& s);

    // Plain form. A count that is negative or larger than the rest of the
    // stream reads nothing and puts the stream in its read-error state.
    void WriteBin(BinaryStream& stream) const;
    void ReadBin(BinaryStream& stream);

    // The ciphers the cipher choice flags of CryptModule select, each with
    // its object. Every chosen cipher starts from the same input, and the
    // last in the order counter cipher, Blowfish, key byte cipher gives the
    // stored bytes: the counter cipher and Blowfish encipher the padded
    // source (blocks of 16 and 8), the key byte cipher the text alone. The
    // programs' files choose Blowfish alone.
    struct Ciphers {
        const CounterCipher* counter = nullptr;
        const Blowfish* blowfish = nullptr;
        EncryptKor* keyByte = nullptr;
    };
    // The ciphers chosen now; raises ClassLib::NilObjectError when none is
    // chosen or a chosen one has no object yet.
    static Ciphers Cipher();

    // Enciphered form: the count, then the text enciphered under ciphers.
    void WriteBinCrypted(BinaryStream& stream, const Ciphers& ciphers) const;
    // One enciphered field read and deciphered into the text; neither its
    // bytes nor its padded source are kept. A field without bytes (see
    // ReadCryptedBytes) raises ClassLib::NilObjectError and leaves the field
    // as it was.
    void ReadBinCrypted(BinaryStream& stream, const Ciphers& ciphers);

    // The enciphered bytes of the next field where the stream holds them,
    // valid until the next read, and their count. Null for a field without
    // bytes: a count of zero (the stream reads on after it), or a count cut
    // short, negative or larger than the rest of the stream (nothing read,
    // the stream in its read-error state).
    static const char* ReadCryptedBytes(BinaryStream& stream, qint32& count);
    // The text of count enciphered bytes. From a padded source, as many
    // characters after the ten length digits as the number they begin with
    // says, the padding ignored (under Blowfish the trailing bytes of a
    // partial block decipher to zeros); under the key byte cipher, the whole
    // block.
    static QString Decipher(const char* bytes, qsizetype count, const Ciphers& ciphers);
};
