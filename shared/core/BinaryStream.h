#pragma once
// A binary stream over a device (file, save file or byte buffer) or over
// bytes in memory: 32-bit signed big-endian integers and raw bytes. A short
// read sets the read-error state and never throws.
#include <QByteArray>
#include <QIODevice>

class BinaryStream {
public:
    explicit BinaryStream(QIODevice* device);
    // A stream over a copy of bytes, for reading.
    explicit BinaryStream(const QByteArray& bytes);
    // A stream that writes into *bytes.
    explicit BinaryStream(QByteArray* bytes);

    qint32 ReadInt32();
    QByteArray Read(qint64 count);
    // The next count bytes where they lie, read without a copy: valid until
    // the next read. Null, with the read-error state, when fewer are left.
    const char* ReadInPlace(qint64 count);
    void WriteInt32(qint32 value);
    void Write(const QByteArray& bytes);
    void Write(const char* data, qsizetype count);

    bool ReadError() const { return m_readError; }
    // Puts the stream in the read-error state (a stored count that cannot be right).
    void MarkReadError() { m_readError = true; }
    bool WriteError() const { return m_writeError; }
    // Bytes between the position and the end, for checking stored counts.
    qint64 BytesLeft() const;

private:
    // Over a device, over bytes read in place, or appending to bytes (m_out).
    QIODevice* m_device = nullptr;
    QByteArray* m_out = nullptr;
    QByteArray m_bytes;
    // What ReadInPlace last read from a device.
    QByteArray m_taken;
    qsizetype m_at = 0;
    bool m_readError = false;
    bool m_writeError = false;
};
