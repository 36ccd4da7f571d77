#include "core/TCryptedString.h"

#include "core/Blowfish.h"
#include "core/ClassLib.h"
#include "core/CounterCipher.h"
#include "core/CryptModule.h"
#include "core/EncryptKor.h"
#include "core/ProgramModule.h"
#include "core/TextEncoding.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr qsizetype kDigits = TCryptedString::kLengthDigits;
constexpr qsizetype kBlock = TCryptedString::kBlockSize;

// Room on the stack for the fields of a class list or results file; a longer
// one takes the heap.
using FieldRoom = QVarLengthArray<char, 256>;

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

TCryptedString::Ciphers TCryptedString::Cipher()
{
    const CryptModule::State& c = CryptModule::state();
    if (!c.kMBSCrypting && !c.kBlowfish && !c.kKORCrypting)
        throw ClassLib::NilObjectError("no cipher chosen for the enciphered field");
    if ((c.kMBSCrypting && !c.EncryptAMBS) || (c.kBlowfish && !c.EncryptBlowfish) || (c.kKORCrypting && !c.EncryptK))
        throw ClassLib::NilObjectError("no cipher for the enciphered field");
    return {c.kMBSCrypting ? c.EncryptAMBS.get() : nullptr, c.kBlowfish ? c.EncryptBlowfish.get() : nullptr,
            c.kKORCrypting ? c.EncryptK.get() : nullptr};
}

void TCryptedString::WriteBinCrypted(BinaryStream& stream, const Ciphers& ciphers) const
{
    if (ciphers.keyByte) {
        const QByteArray bytes = ciphers.keyByte->Encode(StrOriginal);
        stream.WriteInt32(qint32(bytes.size()));
        stream.Write(bytes);
        return;
    }
    // The count, the length digits, the text's bytes (one at most a
    // character) and up to a block of padding, laid out in one room and
    // enciphered where they lie.
    const qsizetype block = ciphers.blowfish ? kBlock : kCounterBlockSize;
    FieldRoom room(4 + kDigits + StrOriginal.size() + block);
    char* padded = room.data() + 4;
    const qsizetype length = StoredEncoding().encodeInto(StrOriginal, padded + kDigits);
    qsizetype rest = length;
    for (qsizetype i = kDigits; i-- > 0; rest /= 10)
        padded[i] = char('0' + rest % 10);
    const qsizetype text = kDigits + length;
    const qsizetype size = (text + block - 1) / block * block;
    std::fill(padded + text, padded + size, kPadding);
    if (ciphers.blowfish) {
        ciphers.blowfish->Encrypt(padded, padded, size);
    } else {
        const QByteArray coded = ciphers.counter->Encode(QByteArray::fromRawData(padded, size));
        std::copy(coded.cbegin(), coded.cend(), padded);
    }
    qToBigEndian(qint32(size), room.data());
    stream.Write(room.data(), 4 + size);
}

void TCryptedString::ReadBinCrypted(BinaryStream& stream, const Ciphers& ciphers)
{
    qint32 count = 0;
    const char* bytes = ReadCryptedBytes(stream, count);
    if (!bytes)
        throw ClassLib::NilObjectError("field holds no enciphered bytes");
    StrOriginal = Decipher(bytes, count, ciphers);
    BinaryCryptedStream.clear();
}

const char* TCryptedString::ReadCryptedBytes(BinaryStream& stream, qint32& count)
{
    count = stream.ReadInt32();
    if (count == 0 || refuseCount(stream, count))
        return nullptr;
    return stream.ReadInPlace(count);
}

QString TCryptedString::Decipher(const char* bytes, qsizetype count, const Ciphers& ciphers)
{
    if (ciphers.keyByte)
        return ciphers.keyByte->Decode(QByteArray(bytes, count));
    if (!ciphers.blowfish) {
        const QByteArray padded = ciphers.counter->Decode(QByteArray::fromRawData(bytes, count));
        return textOfPadded(padded.constData(), padded.size());
    }
    const qsizetype whole = count / kBlock * kBlock;
    FieldRoom room(count);
    ciphers.blowfish->Decrypt(bytes, room.data(), whole);
    std::fill(room.data() + whole, room.data() + count, '\0');
    return textOfPadded(room.constData(), count);
}
