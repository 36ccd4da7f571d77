#pragma once
// The spare length-preserving cipher: the text is combined by exclusive or
// with a Blowfish keystream (counter blocks enciphered under the key).
// Encode and Decode are the same operation. No file is written with it: a
// stored field is enciphered under Blowfish alone.
#include "core/Blowfish.h"

class CounterCipher {
public:
    void Init(const QByteArray& key);
    QByteArray Encode(const QByteArray& data) const;
    QByteArray Decode(const QByteArray& data) const { return Encode(data); }

private:
    Blowfish m_blowfish;
};
