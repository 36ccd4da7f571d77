#pragma once
// The statistics program's module: the class list opened (its pupils, whether
// it is private), the hidden pupil table, and every text of the program.
// Its texts and the window texts are set by SetLangagePendra
// (SetLangagePendra.h).
#include "core/ModuleState.h"
#include "core/PupilIndex.h"
#include "core/TRecord.h"

#include <QList>
#include <QString>
#include <array>

class ProgramModule;
class TextEncoding;

namespace statistics {

namespace PendraquolixModule {

// The visible columns of the results table, which have a help text.
inline constexpr int kHelpColumns = 8;

struct State {
    QList<TRecord> MyRecord;
    qint32 NbrRecords = 0;
    bool AListIsOpen = false;
    // A list password is current: the open list is private.
    bool CryptageActif = false;
    // Never set: the pupils read always replace the previous ones.
    bool Merge = false;
    // Never set: stored text is read as Mac Roman, as the other programs write it.
    const TextEncoding* TE = nullptr;

    // The pupils of the open list by first name; nothing shows them.
    QList<PupilIndex::Row> LBStudents;

    std::array<QString, kHelpColumns> HelpCololumn;
    std::array<QString, 3> StrDifficultyX;

    QString StrError, StrForfile, StrSelectAList, StrSelect, StrNoFolderList, StrWrongFileFormat, StrInitFileName,
        StrDate, StrName, StrFirstName, StrDifficulty, StrNote, StrNbrTry, StrWeakPoints, StrTimes, StrQuestion,
        StrBad, StrGood, StrDontMixCrypted, StrAt, StrNumberOfEssais, StrColumn, StrNoWeakPoints;
    // The second line of the StrDontMixCrypted box: "%1" is the number of files passed over.
    QString StrFilesPassedOver;

    // Texts of the windows' controls.
    QString PBSelectList, PBExamine, WReviewTitle, PBPrevious, PBNext;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The program module the shared library reaches.
ProgramModule& Module();

// Keys the ciphers with password; an empty one keys nothing and clears CryptageActif.
void SetPassWord(const QString& password);
// The pupil table from MyRecord, sorted on the first name; NbrRecords.
void PutRecordsToList();
// The program's refresh after a change of the list state: nothing to do.
void DoUpdate();

} // namespace PendraquolixModule

} // namespace statistics
