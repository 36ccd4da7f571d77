#pragma once
// Reading a class list file whole, as every program opens one: the header,
// the list password of a private list (asked in the password dialog, three
// tries), then the records. The programs decide what the list read becomes.
#include "ListPassword.h"
#include "TRecord.h"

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
Result Read(const QByteArray& bytes, const QString& fileName,
            ListPassword::LastTry last = ListPassword::LastTry::InvalidBox);

// Asks for a class list file in the open dialog, starting in the data folder,
// which is made when missing (noFolder is shown when it cannot be). The file
// chosen is handed to read; when the user cancels, listIsOpen becomes false.
void OpenListFile(const QString& title, const QString& noFolder, bool& listIsOpen,
                  const std::function<void(const QString&)>& read);

} // namespace ClassListRead
