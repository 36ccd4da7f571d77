#include "TCryptedString.h"

#include "ClassLib.h"
#include "CryptModule.h"
#include "ProgramModule.h"
#include "TextEncoding.h"

#include <algorithm>

namespace {

// The text of a deciphered padded source: as many characters after the ten
// length digits as the number they begin with says (the padding is ignored).
// The number of the ten length digits; as ClassLib::Val reads them.
qint32 lengthDigits(const QByteArray& padded)
{
    constexpr qsizetype kDigits = 10;
    if (padded.size() >= kDigits
        && std::all_of(padded.constBegin(), padded.constBegin() + kDigits, [](char c) { return c >= '0' && c <= '9'; }))
        return ClassLib::ToInt32(double(padded.left(kDigits).toLongLong()));
    return ClassLib::ToInt32(ClassLib::Val(QString::fromLatin1(padded.left(kDigits))));
}

QString lengthRule(const QByteArray& padded)
{
    const qint32 count = lengthDigits(padded);
    if (count <= 0)
        return QString();
    return TextEncoding::macRoman().decode(padded.mid(10, count));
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
    const QByteArray text = CryptModule::StringToMemoryBlock(StrOriginal);
    const QByteArray digits = QByteArray::number(text.size()).rightJustified(10, '0');
    QByteArray padded = digits + text;
    const qsizetype t = padded.size();
    const qsizetype size = t % blockSize == 0 ? t : t - t % blockSize + blockSize;
    padded.append(size - t, '@');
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
        StrOriginal = lengthRule(StrToCrypt);
    }
    if (c.kBlowfish) {
        if (!c.EncryptBlowfish)
            throw ClassLib::NilObjectError("Blowfish not keyed");
        BinaryToCryptStream = c.EncryptBlowfish->DecryptBlocks(*BinaryCryptedStream);
        StrToCrypt = *BinaryToCryptStream;
        StrOriginal = lengthRule(StrToCrypt);
    }
    if (c.kKORCrypting) {
        if (!c.EncryptK)
            throw ClassLib::NilObjectError("key byte cipher not keyed");
        StrOriginal = c.EncryptK->Decode(*BinaryCryptedStream);
    }
}
