#include "core/BinaryStream.h"

#include <QtEndian>

BinaryStream::BinaryStream(const QByteArray& bytes) : m_bytes(bytes) {}

BinaryStream::BinaryStream(QByteArray* bytes) : m_out(bytes) {}

qint32 BinaryStream::ReadInt32()
{
    const char* raw = ReadInPlace(4);
    return raw ? qFromBigEndian<qint32>(raw) : 0;
}

QByteArray BinaryStream::Read(qint64 count)
{
    if (count <= 0)
        return {};
    const QByteArray out = m_bytes.mid(m_at, count);
    m_at += out.size();
    if (out.size() != count)
        m_readError = true;
    return out;
}

const char* BinaryStream::ReadInPlace(qint64 count)
{
    if (count < 0) {
        m_readError = true;
        return nullptr;
    }
    if (m_bytes.size() - m_at < count) {
        m_at = m_bytes.size();
        m_readError = true;
        return nullptr;
    }
    const char* at = m_bytes.constData() + m_at;
    m_at += count;
    return at;
}

void BinaryStream::WriteInt32(qint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    Write(raw, 4);
}

void BinaryStream::Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }

void BinaryStream::Write(const char* data, qsizetype count)
{
    if (m_out && count > 0)
        m_out->append(data, count);
}

qint64 BinaryStream::BytesLeft() const { return m_bytes.size() - m_at; }
