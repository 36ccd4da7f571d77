#pragma once
// Blowfish in ECB mode on 8-byte blocks (OpenSSL's BF-ECB), keyed once.
#include <QByteArray>
#include <memory>

class Blowfish {
public:
    Blowfish();
    ~Blowfish();
    Blowfish(const Blowfish&) = delete;
    Blowfish& operator=(const Blowfish&) = delete;

    // Keys the cipher with the bytes of key; bytes past the 72nd are not used.
    // An empty key is refused (std::invalid_argument).
    void SetKey(const QByteArray& key);
    bool IsKeyed() const;

    // Every whole 8-byte block of data; trailing bytes of a partial block come out zero.
    QByteArray EncryptBlocks(const QByteArray& data) const;
    QByteArray DecryptBlocks(const QByteArray& data) const;
    // The same on length bytes (a whole number of blocks) from in to out, which
    // may be the same place: no copy, for a field enciphered where it lies.
    void Encrypt(const char* in, char* out, qsizetype length) const;
    void Decrypt(const char* in, char* out, qsizetype length) const;

private:
    struct Contexts;
    std::unique_ptr<Contexts> m_ctx;
};
