#pragma once
// The class list file: a header of three 32-bit big-endian integers (private
// flag, cipher number, platform number), for a private list the marker field
// enciphered under the list password, then the record count and the pupil
// records, plain or enciphered. No widgets here: the commands build on it.
#include "core/BinaryStream.h"
#include "core/TRecord.h"

#include <QByteArray>
#include <QList>

namespace ClassListFile {

inline constexpr qint32 kPlatform = 314159265;
inline constexpr qint32 kClassListCipher = 200;
inline constexpr qint32 kExerciseCipher = 100;
// The smallest stored record a file that reads can hold: three empty plain
// fields (a count each), or three enciphered fields of one byte each (a count
// and its byte: fewer than 8 bytes decipher into an empty text, and a field
// without bytes is never deciphered).
inline constexpr qint64 kPlainRecordBytes = 12;
inline constexpr qint64 kEncipheredRecordBytes = 15;
// The most pupils a class list file may hold: far more than any class. A file
// that claims more is damaged and is refused before room is made for them.
inline constexpr qint32 kMostPupils = 100000;
// A file larger than this is no class list: it is not read.
inline constexpr qint64 kMostFileBytes = 64 << 20;

// 314159265, 271828182 and 123456789 are accepted; only the first is written.
bool IsKnownPlatform(qint32 platform);

// The header of a file of the suite (class list or results file): private
// flag (1 or 0), cipher number and platform number, then, for a private file,
// the marker field enciphered under the key the ciphers hold. The cipher flags
// become Blowfish alone first.
void WriteHeader(BinaryStream& out, bool isPrivate, qint32 cipher);

// The bytes of a class list file. A private list's marker field and records
// are enciphered under the key the ciphers hold; the cipher flags become
// Blowfish alone first. Raises ClassLib::NilObjectError for a record with a
// missing field.
QByteArray Write(const QList<TRecord>& records, bool isPrivate, qint32 cipher = kClassListCipher);

// Reads a class list file in steps, so that the caller can ask a password in between.
// Nothing outside the reader changes until the caller takes the result,
// except the cipher key of a password that proved right.
class Reader {
public:
    enum Status { Ok, WrongFormat, Damaged };

    explicit Reader(const QByteArray& bytes);

    // The three integers; WrongFormat for an unknown platform number. The
    // cipher number 100 sets the cipher flags to Blowfish alone.
    Status ReadHeader();
    bool IsPrivate() const { return m_privateFlag != 0; }
    // The platform number of the header read (accepted or not).
    qint32 Platform() const { return m_platform; }

    // A private file's marker field. Damaged also where the counts after it,
    // which such a file holds in clear (of the pupils, of each field's
    // bytes), do not fit its bytes: damage whatever the password, told
    // before one is asked.
    Status ReadMarker();
    // True when password deciphers the marker field into the marker text; the
    // ciphers then keep that key, otherwise they keep the key they held.
    bool TryPassword(const QString& password);

    // The record block: plain, or enciphered under the key that proved right.
    // Damaged for a count above kMostPupils or beyond what the rest of the
    // file can hold. Running out of memory raises std::bad_alloc.
    Status ReadRecords(QList<TRecord>& records);

protected:
    // The marker field alone, and what follows the header and marker, for the
    // readers of other files of the suite.
    Status ReadMarkerField();
    BinaryStream& Stream() { return m_stream; }

private:
    BinaryStream m_stream;
    qint32 m_privateFlag = 0;
    qint32 m_platform = 0;
    TCryptedString m_marker;
};

} // namespace ClassListFile
