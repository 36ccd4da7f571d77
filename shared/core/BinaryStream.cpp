#include "core/BinaryStream.h"

#include <QtEndian>

BinaryStream::BinaryStream(QIODevice* device) : m_device(device) {}

BinaryStream::BinaryStream(const QByteArray& bytes) : m_bytes(bytes) {}

BinaryStream::BinaryStream(QByteArray* bytes) : m_out(bytes) {}

qint32 BinaryStream::ReadInt32()
{
    if (!m_device) {
        if (m_bytes.size() - m_at < 4) {
            m_at = m_bytes.size();
            m_readError = true;
            return 0;
        }
        const qint32 value = qFromBigEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    const QByteArray raw = Read(4);
    if (raw.size() != 4)
        return 0;
    return qFromBigEndian<qint32>(raw.constData());
}

QByteArray BinaryStream::Read(qint64 count)
{
    if (count <= 0)
        return {};
    if (!m_device) {
        const QByteArray out = m_bytes.mid(m_at, count);
        m_at += out.size();
        if (out.size() != count)
            m_readError = true;
        return out;
    }
    QByteArray out = m_device->read(count);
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
    if (m_device) {
        m_taken = Read(count);
        return m_taken.size() == count ? m_taken.constData() : nullptr;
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
    if (count <= 0)
        return;
    if (m_out)
        m_out->append(data, count);
    else if (!m_device || m_device->write(data, count) != count)
        m_writeError = true;
}

qint64 BinaryStream::BytesLeft() const
{
    if (!m_device)
        return m_bytes.size() - m_at;
    return m_device->isSequential() ? m_device->bytesAvailable() : m_device->size() - m_device->pos();
}
