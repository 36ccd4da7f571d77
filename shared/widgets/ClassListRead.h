#pragma once
// Reading a class list file whole, as every program opens one: the header,
// the list password of a private list (asked in the password dialog, three
// tries), then the records. The programs decide what the list read becomes.
#include "ClassListFile.h"
#include "ListPassword.h"
#include "TRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
// A file with more pupils than room (a merge's room left in the open list),
// or too large for memory, is Damaged.
Result Read(const QByteArray& bytes, const QString& fileName,
            ListPassword::LastTry last = ListPassword::LastTry::InvalidBox,
            qsizetype room = ClassListFile::kMostPupils);

} // namespace ClassListRead
