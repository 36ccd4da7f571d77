#pragma once
// One-byte text encodings of stored text (Mac Roman, code page 1252).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>

class TextEncoding {
public:
    // The encoding of every stored text of the suite.
    static const TextEncoding& macRoman();
    // Code page 1252.
    static const TextEncoding& windows1252();

    // One byte per character; a character the encoding lacks is stored as the
    // low 8 bits of its code.
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    // The same in place: the bytes of text written at out, which has room for
    // text.size() bytes; their count (a character beyond 16 bits takes one).
    qsizetype encodeInto(QStringView text, char* out) const;
    QString decode(const char* bytes, qsizetype count) const;
    // True when the encoding has a byte for the character c.
    bool Holds(char32_t c) const;
    // True when every character of text has a byte of its own in the encoding.
    bool canEncode(const QString& text) const;

    // The characters of text that the encoding has no byte for, each once, in
    // the order they first appear; empty when the whole text can be stored.
    QString missing(const QString& text) const;

    // A text file made by another program: UTF-8 when it starts with the
    // UTF-8 byte-order mark (which is dropped) or is valid UTF-8 holding a
    // byte above 127; this encoding otherwise.
    QString decodeImported(const QByteArray& bytes) const;

    const char* name() const { return m_name; }

private:
    explicit TextEncoding(const char* qtName);
    const char* m_name;
    std::array<char16_t, 256> m_toUnicode{};
    QHash<char16_t, uchar> m_fromUnicode;
};
