#pragma once
// Reading a class list file whole, as every program opens one: the header,
// the list password of a private list (asked in the password dialog, three
// tries), then the records. The programs decide what the list read becomes.
#include "core/ClassListFile.h"
#include "core/TRecord.h"
#include "widgets/ListPassword.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace ClassListRead {

struct Result {
    enum Status {
        Read,
        // The platform number is not one of the suite's.
        WrongFormat,
        // The bytes end early or hold a count they cannot.
        Damaged,
        // The pupils do not fit: more than the room given, or than memory holds.
        NoRoom,
        // The list password was not given (cancelled, refused, or wrong three times).
        Refused,
    };
    Status status = Damaged;
    QList<TRecord> records;
    bool isPrivate = false;
    // The platform number of the header (also when it was refused).
    qint32 platform = 0;
    // The list password that proved right, in clear (private lists).
    QString password;
};

// Reads the bytes of a class list file; fileName is shown in the password
// dialog. Nothing outside changes, except that the ciphers keep the key of a
// private list read whole; a read that fails leaves them keyed as they were.
// A file with more pupils than room (a merge's room left in the open list),
// or too large for memory, is NoRoom.
Result Read(const QByteArray& bytes, const QString& fileName,
            ListPassword::LastTry last = ListPassword::LastTry::InvalidBox,
            qsizetype room = ClassListFile::kMostPupils);

// The file of the open class list, as the programs that read one keep it.
struct ListFile {
    // ".orv", once a file whose name holds it after its first character was read.
    QString Extension;
    // The platform number of the last header read, accepted or not.
    qint32 ComputerSourceID = 0;
    QString CurrentFileAbsolutePath;
    // The list name: the file's name cut before its extension.
    QString CurrentFileName;
    // The folder of the open list, ending with the path separator.
    QString TargetFolderName;
};

// Reads the class list file at path whole, as a program opens one: a name
// holding ".orv" sets file's extension, the header's platform number is kept
// in file. Every read that fails but for the list password is told in a box:
// a platform that is not the suite's with wrongFormat, a damaged file by
// TellDamaged, a file that cannot be read by its error, one that is no class
// list file at all (WholeFiles::ReadWhole) or whose pupils do not fit in
// memory by ReadError; each of those is Damaged or NoRoom. The list's names
// in file change only with TakeNames.
Result ReadListFile(const QString& path, ListFile& file, const QString& wrongFormat, ListPassword::LastTry last);

// The box of a file that could not be read (name: its file name):
// "<name>: Read error.".
void ReadError(const QString& name);

// The box of a class list file that is damaged (name: its file name), with
// what will work: saving the list again where it is still open, or a copy.
void TellDamaged(const QString& name);

// The names of the list read at path: its absolute path, its name and its folder.
void TakeNames(ListFile& file, const QString& path);

// Asks for a class list file in the open dialog (its title, its action
// button's caption), starting in the data folder, which is made when missing
// (noFolder is shown when it cannot be). The file chosen is handed to read;
// when the user cancels, listIsOpen becomes false.
void OpenListFile(const QString& title, const QString& action, const QString& noFolder, bool& listIsOpen,
                  const std::function<void(const QString&)>& read);

} // namespace ClassListRead
