#pragma once
// One text field of a stored record, in its plain form (a count and one byte
// per character) or its enciphered form (a count and the enciphered bytes of
// the padded source: ten length digits, the text, "@" up to the block size).
#include "core/BinaryStream.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Blowfish;

class TCryptedString {
public:
    // Each member as its own constructor makes it, without zeroing the whole
    // field first.
    TCryptedString() {}
    // The enciphered bytes (made by Crypt, read by ReadBinCrypted).
    std::optional<QByteArray> BinaryCryptedStream;
    // The padded source, or the deciphered bytes.
    std::optional<QByteArray> BinaryToCryptStream;
    // The text in clear.
    QString StrOriginal;
    // The enciphered bytes as read or made.
    QByteArray StrCrypted;
    // The padded source, or the deciphered padded source.
    QByteArray StrToCrypt;

    // The text, as the stored encoding holds it.
    void Set(const QString& s);

    // Plain form. A count that is negative or larger than the rest of the
    // stream reads nothing and puts the stream in its read-error state.
    void WriteBin(BinaryStream& stream) const;
    void ReadBin(BinaryStream& stream);

    // Enciphered form, under the cipher flags and objects of CryptModule.
    void CryptString();
    void CreatePaddedSource(qint32 blockSize);
    void Crypt();
    // Raises ClassLib::NilObjectError for a field that was never enciphered.
    void WriteBinCrypted(BinaryStream& stream) const;
    // A count of zero reads nothing and keeps the field; a negative count or
    // one larger than the rest of the stream reads nothing and puts the
    // stream in its read-error state.
    void ReadBinCrypted(BinaryStream& stream);
    // Raises ClassLib::NilObjectError when nothing was read or an enabled
    // cipher has no object.
    void DecryptString();

    // The enciphered form under Blowfish alone, in one pass: the bytes of
    // CryptString then WriteBinCrypted (the padded source laid out and
    // enciphered where it lies), written to the stream; the field keeps none
    // of them.
    void WriteBlowfish(BinaryStream& stream, const Blowfish& cipher) const;
    // ReadBinCrypted then DecryptString under Blowfish alone, in one pass:
    // the bytes deciphered where the stream holds them, the field keeping its
    // text alone (neither the enciphered bytes nor the padded source). A
    // field without bytes (a count of zero, or one that cannot be right)
    // raises ClassLib::NilObjectError, whatever the field held before.
    void ReadBlowfish(BinaryStream& stream, const Blowfish& cipher);
};
