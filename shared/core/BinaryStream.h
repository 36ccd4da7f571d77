#pragma once
// A binary stream over bytes in memory: one that reads a copy of bytes, or
// one that appends to a byte array; 32-bit signed big-endian integers and
// raw bytes. A short read sets the read-error state and never throws.
#include <QByteArray>

class BinaryStream {
public:
    // A stream over a copy of bytes, for reading.
    explicit BinaryStream(const QByteArray& bytes);
    // A stream that writes into *bytes.
    explicit BinaryStream(QByteArray* bytes);

    qint32 ReadInt32();
    QByteArray Read(qint64 count);
    // The next count bytes where they lie, read without a copy: valid while
    // the stream lives. Null, with the read-error state, when fewer are left.
    const char* ReadInPlace(qint64 count);
    // Writes append to the bytes of a stream that writes; a stream that
    // reads takes none.
    void WriteInt32(qint32 value);
    void Write(const QByteArray& bytes);
    void Write(const char* data, qsizetype count);

    bool ReadError() const { return m_readError; }
    // Puts the stream in the read-error state (a stored count that cannot be right).
    void MarkReadError() { m_readError = true; }
    // Bytes between the position and the end, for checking stored counts.
    qint64 BytesLeft() const;

private:
    // Reading m_bytes from m_at, or appending to *m_out.
    QByteArray* m_out = nullptr;
    QByteArray m_bytes;
    qsizetype m_at = 0;
    bool m_readError = false;
};
