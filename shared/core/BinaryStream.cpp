#include "BinaryStream.h"

#include <QtEndian>

BinaryStream::BinaryStream(QIODevice* device) : m_device(device) {}

BinaryStream::BinaryStream(const QByteArray& bytes)
    : m_ownBuffer(std::make_unique<QBuffer>())
{
    m_ownBuffer->setData(bytes);
    m_ownBuffer->open(QIODevice::ReadOnly);
    m_device = m_ownBuffer.get();
}

BinaryStream::BinaryStream(QByteArray* bytes)
    : m_ownBuffer(std::make_unique<QBuffer>(bytes))
{
    m_ownBuffer->open(QIODevice::WriteOnly | QIODevice::Append);
    m_device = m_ownBuffer.get();
}

qint32 BinaryStream::ReadInt32()
{
    const QByteArray raw = Read(4);
    if (raw.size() != 4)
        return 0;
    return qFromBigEndian<qint32>(raw.constData());
}

QByteArray BinaryStream::Read(qint64 count)
{
    if (count <= 0)
        return {};
    QByteArray out = m_device->read(count);
    if (out.size() != count)
        m_readError = true;
    return out;
}

void BinaryStream::WriteInt32(qint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    Write(QByteArray(raw, 4));
}

void BinaryStream::Write(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_device->write(bytes) != bytes.size())
        m_writeError = true;
}

qint64 BinaryStream::BytesLeft() const
{
    return m_device->isSequential() ? m_device->bytesAvailable() : m_device->size() - m_device->pos();
}
