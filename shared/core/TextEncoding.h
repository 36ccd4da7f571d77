#pragma once
// One-byte text encodings of stored text (Mac Roman, code page 1252).
#include <QByteArray>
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
    // True when the encoding has a byte for the character c.
    bool Holds(char32_t c) const;
    // True when every character of text has a byte of its own in the encoding.
    bool canEncode(const QString& text) const;

    const char* name() const { return m_name; }

private:
    explicit TextEncoding(const char* qtName);
    const char* m_name;
    std::array<char16_t, 256> m_toUnicode{};
};
