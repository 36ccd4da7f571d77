#pragma once
// One pupil of a class list: name, first name and pupil password ("-" for
// none yet), each an enciphered string field. Stored as the three fields one
// after the other, plain in a public list, enciphered in a private one.
#include "core/TCryptedString.h"

#include <optional>

class TRecord {
public:
    std::optional<TCryptedString> StudentName;
    std::optional<TCryptedString> StudentFirstName;
    std::optional<TCryptedString> StudentPsw;
    // Not stored: the place of this pupil in the class list file as the
    // program last read or wrote it; -1 for a pupil added since.
    qint32 Origin = -1;

    // Writing a record with a missing field raises ClassLib::NilObjectError at
    // that field; the fields before it are written. Enciphered fields are
    // under TCryptedString::Cipher(), which raises the same error when there
    // is none.
    void WriteBin(BinaryStream& stream) const;
    void WriteBinCrypted(BinaryStream& stream) const;
    // Each field is replaced by a new one read from the stream.
    void ReadBin(BinaryStream& stream);
    void ReadBinCrypted(BinaryStream& stream);
    // Reads past an enciphered record without deciphering it; false, the
    // stream where it stopped, at a field ReadBinCrypted takes for one
    // without bytes.
    static bool SkipBinCrypted(BinaryStream& stream);
    // Gives every missing field a new empty one.
    void Create();
    // The clear texts of other's fields.
    void Set(const TRecord& other);

    // A record of three fields holding these texts.
    static TRecord Make(const QString& name, const QString& firstName, const QString& psw);

    // The texts in clear of the fields, a missing field as the empty text.
    QString Name() const;
    QString FirstName() const;
    QString Password() const;
};
