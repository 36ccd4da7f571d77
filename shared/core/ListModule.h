#pragma once
// What every program's module holds of the class list it opened: the pupils'
// records and their number, whether a list is open and private, the encoding
// of its stored text and the texts the library's boxes take from the program
// (ProgramModule.h). Each program's module state derives from it.
#include "core/PupilIndex.h"
#include "core/TRecord.h"

#include <QList>
#include <QString>

class TextEncoding;

namespace ListModule {

// The texts the library's boxes take from the program, which each program's
// language routine sets from its own rows: the title of the error boxes, and
// the text before a file name in the password dialog. QStrings alone.
struct Texts {
    QString StrError, StrForfile;
};

struct State : Texts {
    QList<TRecord> MyRecord;
    qint32 NbrRecords = 0;
    bool AListIsOpen = false;
    // A list password keys the ciphers: the open list is private.
    bool CryptageActif = false;
    // The encoding of stored text; nullptr: Mac Roman, as every stored file has it.
    const TextEncoding* TE = nullptr;
};

// The module of a program that looks its pupils up by name rather than
// showing them: the pupil table, sorted on the first name.
struct WithPupilTable : State {
    QList<PupilIndex::Row> LBStudents;
};

// NbrRecords and the pupil table from MyRecord.
void PutRecordsToList(WithPupilTable& list);

} // namespace ListModule
