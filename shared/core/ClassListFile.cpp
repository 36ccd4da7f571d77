#include "core/ClassListFile.h"

#include "core/ClassLib.h"
#include "core/CryptModule.h"
#include "core/TextEncoding.h"

#include <optional>

namespace ClassListFile {

namespace {

void blowfishAlone()
{
    CryptModule::State& c = CryptModule::state();
    c.kKORCrypting = false;
    c.kMBSCrypting = false;
    c.kBlowfish = true;
}

QString markerText() { return TextEncoding::macRoman().decode(CryptModule::ShownMarker()); }

// Room enough for the stored records, so that the file's bytes are laid
// out without moving: each field's count, and its bytes (one at most a
// character), with the length digits and up to a block of padding when
// enciphered.
qsizetype recordsRoom(const QList<TRecord>& records, bool isPrivate)
{
    const qsizetype perField = isPrivate ? 4 + TCryptedString::kLengthDigits + TCryptedString::kBlockSize : 4;
    qsizetype room = 4;
    for (const TRecord& record : records)
        for (const auto* field : {&record.StudentName, &record.StudentFirstName, &record.StudentPsw})
            room += perField + (*field ? (*field)->StrOriginal.size() : 0);
    return room;
}

// True when a count of pupils, just read from stream, can be right: at most
// kMostPupils, each taking at least smallest of the bytes left.
bool countFits(const BinaryStream& stream, qint32 count, qint64 smallest)
{
    return !stream.ReadError() && count >= 0 && count <= kMostPupils && qint64(count) * smallest <= stream.BytesLeft();
}

// True when the enciphered record block at the position of records (a copy:
// the reader's stays) fits its bytes as the counts it holds in clear say,
// which is all its read under the right key needs of them.
bool encipheredRecordsFit(BinaryStream records)
{
    const qint32 count = records.ReadInt32();
    if (!countFits(records, count, kEncipheredRecordBytes))
        return false;
    for (qint32 i = 0; i < count; ++i)
        if (!TRecord::SkipBinCrypted(records))
            return false;
    return true;
}

} // namespace

bool IsKnownPlatform(qint32 platform)
{
    return platform == kPlatform || platform == 271828182 || platform == 123456789;
}

void WriteHeader(BinaryStream& out, bool isPrivate, qint32 cipher)
{
    blowfishAlone();
    out.WriteInt32(isPrivate ? 1 : 0);
    out.WriteInt32(cipher);
    out.WriteInt32(kPlatform);
    if (isPrivate) {
        TCryptedString marker;
        marker.Set(markerText());
        marker.WriteBinCrypted(out, TCryptedString::Cipher());
    }
}

QByteArray Write(const QList<TRecord>& records, bool isPrivate, qint32 cipher)
{
    QByteArray bytes;
    BinaryStream out(&bytes);
    WriteHeader(out, isPrivate, cipher);
    bytes.reserve(bytes.size() + recordsRoom(records, isPrivate));
    out.WriteInt32(qint32(records.size()));
    for (const TRecord& record : records) {
        if (isPrivate)
            record.WriteBinCrypted(out);
        else
            record.WriteBin(out);
    }
    return bytes;
}

Reader::Reader(const QByteArray& bytes) : m_stream(bytes) {}

Reader::Status Reader::ReadHeader()
{
    m_privateFlag = m_stream.ReadInt32();
    const qint32 cipher = m_stream.ReadInt32();
    m_platform = m_stream.ReadInt32();
    if (m_stream.ReadError())
        return Damaged;
    if (!IsKnownPlatform(m_platform))
        return WrongFormat;
    if (cipher == kExerciseCipher)
        blowfishAlone();
    return Ok;
}

Reader::Status Reader::ReadMarker()
{
    const Status marker = ReadMarkerField();
    return marker == Ok && !encipheredRecordsFit(m_stream) ? Damaged : marker;
}

Reader::Status Reader::ReadMarkerField()
{
    qint32 count = 0;
    const char* bytes = TCryptedString::ReadCryptedBytes(m_stream, count);
    if (!bytes)
        return Damaged;
    m_marker.BinaryCryptedStream = QByteArray(bytes, count);
    return Ok;
}

bool Reader::TryPassword(const QString& password)
{
    if (password.isEmpty())
        return false;
    // Ciphers already keyed with it are tried as they are: nothing to set aside.
    std::optional<CryptModule::KeySnapshot> held;
    if (!CryptModule::HoldsKey(password)) {
        held.emplace();
        CryptModule::KeyCiphers(password);
    }
    const QByteArray& bytes = m_marker.BinaryCryptedStream;
    try {
        if (bytes.isEmpty()
            || !ClassLib::TextEquals(
                TCryptedString::Decipher(bytes.constData(), bytes.size(), TCryptedString::Cipher()), markerText()))
            return false;
    } catch (const ClassLib::NilObjectError&) {
        return false;
    }
    if (held)
        held->Keep();
    return true;
}

Reader::Status Reader::ReadRecords(QList<TRecord>& records)
{
    const qint32 count = m_stream.ReadInt32();
    if (!countFits(m_stream, count, IsPrivate() ? kEncipheredRecordBytes : kPlainRecordBytes))
        return Damaged;
    records.clear();
    records.reserve(count);
    try {
        for (qint32 i = 0; i < count; ++i) {
            // Made where it lies in the room reserved, never aside and moved in.
            records.resize(i + 1);
            TRecord& record = records.last();
            if (IsPrivate())
                record.ReadBinCrypted(m_stream);
            else
                record.ReadBin(m_stream);
            if (m_stream.ReadError())
                return Damaged;
        }
    } catch (const ClassLib::NilObjectError&) {
        return Damaged;
    }
    return Ok;
}

} // namespace ClassListFile
