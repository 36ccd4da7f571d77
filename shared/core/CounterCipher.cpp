#include "core/CounterCipher.h"

#include <QtEndian>

void CounterCipher::Init(const QByteArray& key) { m_blowfish.SetKey(key); }

QByteArray CounterCipher::Encode(const QByteArray& data) const
{
    const qsizetype blocks = (data.size() + 7) / 8;
    QByteArray counters(blocks * 8, '\0');
    for (qsizetype i = 0; i < blocks; ++i)
        qToBigEndian<quint64>(quint64(i), counters.data() + i * 8);
    const QByteArray stream = m_blowfish.EncryptBlocks(counters);
    QByteArray out = data;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(out[i] ^ stream[i]);
    return out;
}
