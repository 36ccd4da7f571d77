#include "ClassListRead.h"

#include "CryptModule.h"

#include <new>
#include <optional>

namespace ClassListRead {

namespace {

Result read(const QByteArray& bytes, const QString& fileName, ListPassword::LastTry last, qsizetype room)
{
    Result result;
    ClassListFile::Reader reader(bytes);
    const ClassListFile::Reader::Status header = reader.ReadHeader();
    result.platform = reader.Platform();
    if (header != ClassListFile::Reader::Ok) {
        result.status = header == ClassListFile::Reader::WrongFormat ? Result::WrongFormat : Result::Damaged;
        return result;
    }
    result.isPrivate = reader.IsPrivate();

    // A private file's key replaces the one the ciphers hold only when the
    // whole file is read.
    std::optional<CryptModule::KeySnapshot> heldKey;
    if (result.isPrivate) {
        heldKey.emplace();
        if (reader.ReadMarker() != ClassListFile::Reader::Ok)
            return result;
        const std::optional<QString> password = ListPassword::AskListPassword(reader, fileName, last);
        if (!password) {
            result.status = Result::Refused;
            return result;
        }
        result.password = *password;
    }
    if (reader.ReadRecords(result.records) != ClassListFile::Reader::Ok || result.records.size() > room) {
        result.records.clear();
        return result;
    }
    if (heldKey)
        heldKey->Keep();
    result.status = Result::Read;
    return result;
}

} // namespace

Result Read(const QByteArray& bytes, const QString& fileName, ListPassword::LastTry last, qsizetype room)
{
    try {
        return read(bytes, fileName, last, room);
    } catch (const std::bad_alloc&) {
        return Result();
    }
}

} // namespace ClassListRead
