#include "core/TRecord.h"

#include "core/ClassLib.h"

#include <array>

namespace {

using Field = std::optional<TCryptedString> TRecord::*;
constexpr std::array<Field, 3> kFields = {&TRecord::StudentName, &TRecord::StudentFirstName, &TRecord::StudentPsw};

const TCryptedString& existing(const std::optional<TCryptedString>& field)
{
    if (!field)
        throw ClassLib::NilObjectError("pupil record field missing");
    return *field;
}

TCryptedString& existing(std::optional<TCryptedString>& field)
{
    if (!field)
        throw ClassLib::NilObjectError("pupil record field missing");
    return *field;
}

QString text(const std::optional<TCryptedString>& field) { return field ? field->StrOriginal : QString(); }

} // namespace

void TRecord::WriteBin(BinaryStream& stream) const
{
    for (Field f : kFields)
        existing(this->*f).WriteBin(stream);
}

void TRecord::WriteBinCrypted(BinaryStream& stream) const
{
    const TCryptedString::Ciphers ciphers = TCryptedString::Cipher();
    for (Field f : kFields)
        existing(this->*f).WriteBinCrypted(stream, ciphers);
}

void TRecord::ReadBin(BinaryStream& stream)
{
    for (Field f : kFields)
        (this->*f).emplace().ReadBin(stream);
}

void TRecord::ReadBinCrypted(BinaryStream& stream)
{
    const TCryptedString::Ciphers ciphers = TCryptedString::Cipher();
    for (Field f : kFields)
        (this->*f).emplace().ReadBinCrypted(stream, ciphers);
}

bool TRecord::SkipBinCrypted(BinaryStream& stream)
{
    qint32 count = 0;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (!TCryptedString::ReadCryptedBytes(stream, count))
            return false;
    return true;
}

void TRecord::Create()
{
    for (Field f : kFields)
        if (!(this->*f))
            (this->*f).emplace();
}

void TRecord::Set(const TRecord& other)
{
    for (Field f : kFields)
        existing(this->*f).Set(existing(other.*f).StrOriginal);
}

TRecord TRecord::Make(const QString& name, const QString& firstName, const QString& psw)
{
    TRecord r;
    r.Create();
    r.StudentName->Set(name);
    r.StudentFirstName->Set(firstName);
    r.StudentPsw->Set(psw);
    return r;
}

QString TRecord::Name() const { return text(StudentName); }

QString TRecord::FirstName() const { return text(StudentFirstName); }

QString TRecord::Password() const { return text(StudentPsw); }
