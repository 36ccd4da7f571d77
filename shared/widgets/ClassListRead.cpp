/*
 * Reads a class list from bytes in stages: the header, then for a private list its marker and
 * password, then the records. Each reader status is mapped to a Result. Read turns an allocation
 * failure into NoRoom. ReadListFile first loads the file whole, then tells each failure other than
 * a refused password in a message box. OpenListFile picks the file and passes it to a
 * caller-supplied read callback.
 */
#include "widgets/ClassListRead.h"

#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/ListNames.h"
#include "core/MyFiles.h"
#include "core/SabirBasic.h"
#include "core/WholeFiles.h"
#include "widgets/Dialogs.h"
#include "widgets/FileErrorBox.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>

#include <new>
#include <optional>

namespace ClassListRead {

namespace {

Result read(const QByteArray& bytes, const QString& fileName, ListPassword::LastTry last, qsizetype room)
{
    Result result;
    ClassListFile::Reader reader(bytes);
    const ClassListFile::Reader::Status header = reader.ReadHeader();
    // The platform is taken before the header status is checked, so it is reported even for a
    // wrong format.
    result.platform = reader.Platform();
    if (header != ClassListFile::Reader::Ok) {
        // Every header failure other than WrongFormat counts as Damaged.
        result.status = header == ClassListFile::Reader::WrongFormat ? Result::WrongFormat : Result::Damaged;
        return result;
    }
    result.isPrivate = reader.IsPrivate();

    // A private file's key replaces the one the ciphers hold only when the
    // whole file is read.
    std::optional<CryptModule::KeySnapshot> heldKey;
    if (result.isPrivate) {
        heldKey.emplace();
        // A failed marker or record read returns with the status still at its default, Damaged.
        if (reader.ReadMarker() != ClassListFile::Reader::Ok)
            return result;
        const std::optional<QString> password = ListPassword::AskListPassword(reader, fileName, last);
        if (!password) {
            result.status = Result::Refused;
            return result;
        }
        result.password = *password;
    }
    if (reader.ReadRecords(result.records) != ClassListFile::Reader::Ok)
        return result;
    // The room is checked only after the records are read. For example, room 3 and 5 records read
    // give NoRoom with the records cleared.
    if (result.records.size() > room) {
        result.records.clear();
        result.status = Result::NoRoom;
        return result;
    }
    // The snapshot's Keep is reached only once the read has succeeded.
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
        Result none;
        none.status = Result::NoRoom;
        return none;
    }
}

Result ReadListFile(const QString& path, ListFile& file, const QString& wrongFormat, ListPassword::LastTry last)
{
    const QString name = QFileInfo(path).fileName();
    // The extension is set only when the name holds it; otherwise it is left as it was.
    if (ListNames::HasListExtension(name))
        file.Extension = QString::fromLatin1(ListNames::kListExtension);
    // The read is capped at kMostFileBytes, and a larger file comes back as TooLarge.
    const WholeFiles::Reading bytes = WholeFiles::ReadWhole(path, ClassListFile::kMostFileBytes);
    switch (bytes.status) {
    case WholeFiles::Reading::Read: break;
    // The default Result returned here has status Damaged and no records.
    case WholeFiles::Reading::Failed: FileErrorBox::ReadFailed(path, bytes.code); return Result();
    case WholeFiles::Reading::TooLarge:
    case WholeFiles::Reading::Special: ReadError(name); return Result();
    }
    // The room defaults to kMostPupils here.
    Result read = Read(bytes.bytes, name, last);
    // The platform is stored whatever the status, including a wrong format.
    file.ComputerSourceID = read.platform;
    switch (read.status) {
    case Result::WrongFormat: MsgBox(wrongFormat, MessageBoxes::kCautionOk, SabirBasic::state().ReadFileError); break;
    case Result::Damaged: TellDamaged(name); break;
    case Result::NoRoom: ReadError(name); break;
    case Result::Refused:
    // A refused password gets no box, and a successful read needs none.
    case Result::Read: break;
    }
    return read;
}

void ReadError(const QString& name)
{
    const SabirBasic::State& t = SabirBasic::state();
    MsgBox(name + QStringLiteral(": ") + t.ReadFileError, MessageBoxes::kCautionOk, t.Warning + QStringLiteral(" !"));
}

void TellDamaged(const QString& name)
{
    const SabirBasic::State& t = SabirBasic::state();
    MsgBox(t.StrListDamaged.arg(name), MessageBoxes::kCautionOk, t.Warning + QStringLiteral(" !"));
}

void TakeNames(ListFile& file, const QString& path)
{
    const QFileInfo info(path);
    file.CurrentFileAbsolutePath = info.absoluteFilePath();
    file.CurrentFileName = ListNames::ListName(info.fileName(), file.Extension);
    file.TargetFolderName = ListNames::TargetFolder(file.CurrentFileAbsolutePath);
}

void OpenListFile(const QString& title, const QString& action, const QString& noFolder, bool& listIsOpen,
                  const std::function<void(const QString&)>& read)
{
    const QString folder = ListNames::DataFolder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        MsgBox(noFolder);
        return;
    }
    const QString file = FileDialogs::GetOpenFile(title, folder, MyFiles::Bin().Filter(), action);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        listIsOpen = false;
    else
        read(file);
}

} // namespace ClassListRead
