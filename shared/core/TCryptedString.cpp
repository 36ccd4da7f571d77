#include "core/TCryptedString.h"

#include "core/Blowfish.h"
#include "core/ClassLib.h"
#include "core/CryptModule.h"
#include "core/ProgramModule.h"
#include "core/TextEncoding.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr qsizetype kDigits = 10;
constexpr qint32 kBlowfishBlock = 8;

// Room for the padded source of text at blockSize.
qsizetype paddedRoom(const QString& text, qint32 blockSize)
{
    return kDigits + text.size() + blockSize;
}

// Lays out the padded source of text at out (paddedRoom bytes): ten length
// digits, the text's bytes in the stored encoding, "@" up to a whole number
// of blocks. Gives its size.
qsizetype layPadded(const QString& text, qint32 blockSize, char* out)
{
    const qsizetype length = StoredEncoding().encodeInto(text, out + kDigits);
    qsizetype rest = length;
    for (qsizetype i = kDigits; i-- > 0; rest /= 10)
        out[i] = char('0' + rest % 10);
    const qsizetype t = kDigits + length;
    const qsizetype size = t % blockSize == 0 ? t : t - t % blockSize + blockSize;
    std::fill(out + t, out + size, '@');
    return size;
}

// The text of a deciphered padded source: as many characters after the ten
// length digits as the number they begin with says (the padding is ignored).
// Ten decimal digits are read as they are; anything else as ClassLib::Val reads it.
QString textOfPadded(const char* padded, qsizetype size)
{
    qint64 number = 0;
    bool digits = size >= kDigits;
    for (qsizetype i = 0; digits && i < kDigits; ++i) {
        digits = padded[i] >= '0' && padded[i] <= '9';
        number = number * 10 + (padded[i] - '0');
    }
    const qint32 count = digits ? ClassLib::ToInt32(double(number))
                                : ClassLib::ToInt32(ClassLib::Val(QString::fromLatin1(padded, qMin(size, kDigits))));
    if (count <= 0)
        return QString();
    const qsizetype from = qMin(size, kDigits);
    return TextEncoding::macRoman().decode(padded + from, qMin<qsizetype>(count, size - from));
}

// Room reused from one field to the next by the one-pass forms.
QByteArray& scratch(qsizetype room)
{
    thread_local QByteArray bytes;
    if (bytes.size() < room)
        bytes.resize(room);
    return bytes;
}

// A stored count that cannot be right: negative, or past the end of the stream.
bool refuseCount(BinaryStream& stream, qint32 n)
{
    if (n < 0 || n > stream.BytesLeft()) {
        stream.MarkReadError();
        return true;
    }
    return false;
}

} // namespace

void TCryptedString::Set(const QString& s)
{
    const TextEncoding& te = StoredEncoding();
    StrOriginal = te.decode(te.encode(s));
}

void TCryptedString::WriteBin(BinaryStream& stream) const
{
    const QByteArray bytes = CryptModule::StringToMemoryBlock(StrOriginal);
    stream.WriteInt32(qint32(bytes.size()));
    stream.Write(bytes);
}

void TCryptedString::ReadBin(BinaryStream& stream)
{
    const qint32 n = stream.ReadInt32();
    if (stream.ReadError() || refuseCount(stream, n))
        return;
    StrOriginal = StoredEncoding().decode(stream.Read(n));
}

void TCryptedString::CryptString()
{
    const CryptModule::State& c = CryptModule::state();
    if (c.kMBSCrypting)
        CreatePaddedSource(16);
    if (c.kBlowfish)
        CreatePaddedSource(8);
    Crypt();
}

void TCryptedString::CreatePaddedSource(qint32 blockSize)
{
    QByteArray padded(paddedRoom(StrOriginal, blockSize), Qt::Uninitialized);
    padded.truncate(layPadded(StrOriginal, blockSize, padded.data()));
    BinaryToCryptStream = padded;
    StrToCrypt = padded;
}

void TCryptedString::Crypt()
{
    CryptModule::State& c = CryptModule::state();
    if (c.kMBSCrypting) {
        if (!c.EncryptAMBS)
            return;
        StrCrypted = c.EncryptAMBS->Encode(BinaryToCryptStream.value_or(QByteArray()));
        BinaryCryptedStream = StrCrypted;
    }
    if (c.kBlowfish) {
        if (!c.EncryptBlowfish)
            return;
        BinaryCryptedStream = c.EncryptBlowfish->EncryptBlocks(BinaryToCryptStream.value_or(QByteArray()));
        StrCrypted = *BinaryCryptedStream;
    }
    if (c.kKORCrypting) {
        if (!c.EncryptK)
            throw ClassLib::NilObjectError("key byte cipher not keyed");
        BinaryCryptedStream = c.EncryptK->Encode(StrOriginal);
    }
}

void TCryptedString::WriteBinCrypted(BinaryStream& stream) const
{
    if (!BinaryCryptedStream)
        throw ClassLib::NilObjectError("field was never enciphered");
    stream.WriteInt32(qint32(BinaryCryptedStream->size()));
    stream.Write(*BinaryCryptedStream);
}

void TCryptedString::ReadBinCrypted(BinaryStream& stream)
{
    const qint32 n = stream.ReadInt32();
    if (n == 0 || refuseCount(stream, n))
        return;
    if (stream.ReadError()) {
        BinaryCryptedStream = QByteArray();
        StrCrypted.clear();
        return;
    }
    BinaryCryptedStream = stream.Read(n);
    StrCrypted = *BinaryCryptedStream;
}

void TCryptedString::DecryptString()
{
    CryptModule::State& c = CryptModule::state();
    if (!BinaryCryptedStream)
        throw ClassLib::NilObjectError("field holds no enciphered bytes");
    if (c.kMBSCrypting) {
        if (!c.EncryptAMBS)
            throw ClassLib::NilObjectError("cipher not keyed");
        StrToCrypt = c.EncryptAMBS->Decode(StrCrypted);
        StrOriginal = textOfPadded(StrToCrypt.constData(), StrToCrypt.size());
    }
    if (c.kBlowfish) {
        if (!c.EncryptBlowfish)
            throw ClassLib::NilObjectError("Blowfish not keyed");
        BinaryToCryptStream = c.EncryptBlowfish->DecryptBlocks(*BinaryCryptedStream);
        StrToCrypt = *BinaryToCryptStream;
        StrOriginal = textOfPadded(StrToCrypt.constData(), StrToCrypt.size());
    }
    if (c.kKORCrypting) {
        if (!c.EncryptK)
            throw ClassLib::NilObjectError("key byte cipher not keyed");
        StrOriginal = c.EncryptK->Decode(*BinaryCryptedStream);
    }
}

void TCryptedString::WriteBlowfish(BinaryStream& stream, const Blowfish& cipher) const
{
    // The count, then the padded source enciphered where it lies.
    QByteArray& room = scratch(4 + paddedRoom(StrOriginal, kBlowfishBlock));
    char* field = room.data();
    const qsizetype size = layPadded(StrOriginal, kBlowfishBlock, field + 4);
    cipher.Encrypt(field + 4, field + 4, size);
    qToBigEndian(qint32(size), field);
    stream.Write(field, 4 + size);
}

void TCryptedString::ReadBlowfish(BinaryStream& stream, const Blowfish& cipher)
{
    // The count, then the enciphered bytes deciphered from where they lie
    // into reused room.
    const qint32 n = stream.ReadInt32();
    const char* bytes = n == 0 || refuseCount(stream, n) ? nullptr : stream.ReadInPlace(n);
    if (!bytes)
        throw ClassLib::NilObjectError("field holds no enciphered bytes");
    const qsizetype whole = n / kBlowfishBlock * kBlowfishBlock;
    // The trailing bytes of a partial block decipher to zeros.
    QByteArray& room = scratch(n);
    cipher.Decrypt(bytes, room.data(), whole);
    std::fill(room.data() + whole, room.data() + n, '\0');
    StrOriginal = textOfPadded(room.constData(), n);
    BinaryCryptedStream.reset();
    StrCrypted.clear();
    BinaryToCryptStream.reset();
    StrToCrypt.clear();
}
