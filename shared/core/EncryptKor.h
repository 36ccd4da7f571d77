#pragma once
// The key byte cipher: each byte of the text combined with a byte of the key
// by exclusive or, then rotated left by the key's length. Keyed by every
// non-empty list password; no stored field is enciphered with it.
#include <QByteArray>
#include <QString>

class EncryptKor {
public:
    // The key in the stored encoding; held scrambled.
    void Init(const QByteArray& key);
    QByteArray Encode(const QString& s);
    // Raises ClassLib::NilObjectError when the program has no text encoding.
    QString Decode(const QByteArray& block);

    QByteArray InternalPsw;
    QByteArray BinaryCryptedStream;
};
