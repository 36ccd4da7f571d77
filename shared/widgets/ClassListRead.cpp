#include "ClassListRead.h"

#include "ClassListFile.h"
#include "CryptModule.h"
#include "Dialogs.h"
#include "ListNames.h"
#include "MessageBox.h"
#include "MyFiles.h"

#include <QDir>

#include <optional>

namespace ClassListRead {

Result Read(const QByteArray& bytes, const QString& fileName, ListPassword::LastTry last)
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
    if (reader.ReadRecords(result.records) != ClassListFile::Reader::Ok) {
        result.records.clear();
        return result;
    }
    if (heldKey)
        heldKey->Keep();
    result.status = Result::Read;
    return result;
}

void OpenListFile(const QString& title, const QString& noFolder, bool& listIsOpen,
                  const std::function<void(const QString&)>& read)
{
    const QString folder = ListNames::DataFolder();
    if (!QDir().mkpath(folder)) {
        MsgBox(noFolder);
        return;
    }
    const QString file = FileDialogs::GetOpenFile(title, folder, MyFiles::Bin().Filter());
    if (file.isEmpty())
        listIsOpen = false;
    else
        read(file);
}

} // namespace ClassListRead
