#pragma once
// The exercise program's module: the open class list (its pupils, whether it
// is private), the hidden pupil table matched at identification, the
// difficulty maxima of the four operations at the three levels, and every
// text of the program. Its texts and the window texts are set by
// SetLangageQuimbal (SetLangageQuimbal.h).
#include "core/ClassListChanges.h"
#include "core/ListModule.h"
#include "core/ModuleState.h"
#include "exercise/Series.h"

#include <QString>
#include <array>
#include <optional>

class ProgramModule;

namespace exercise {

namespace QuimbalModule {

// One pupil of the pupil table: the names as the class list writes them and
// the index of his record, from which his password is read when compared.
using PupilRow = PupilIndex::Row;

using LevelValues = std::array<qint32, 3>;

// The module's texts, each set by SetLangageQuimbal from its row, as the
// library's are (ListModule::Texts). QStrings alone: the texts test walks
// them against the rows.
struct Texts {
    QString STBilanText1, STBilanText2, STBilanText2s, PBEntrainemenText1, PBEntrainemenText2, EFAppreciationText1,
        EFAppreciationText2, StrAppreciation, StrWrongFileFormat, StrInitFileName, StrNotFromThisClass, StrGiveYourID,
        StrSelectAList, StrSelect, StrNoFolderList, StrReadyForNewExec, StrExpectingAnswer;
    // Why a new pupil password is refused: a character a class list cannot
    // store, or one of the texts that mean "no password".
    QString StrPswNotStorable, StrPswReserved;
    // Why a pupil's password was not stored in the class list file: it no
    // longer reads under the list password, no longer holds him, or holds a
    // password for him already; another program writes it; it could not be
    // written; its folder's sticky bit keeps the pupil's account from
    // replacing it ("%1" where the folder's path goes), in a folder only its
    // owner and group may write in, or in one every account may.
    QString StrListNotReadable, StrNoLongerInList, StrPswAlreadyInList, StrListBusy, StrPswNotSaved,
        StrPswNotSavedSticky, StrPswNotSavedStickyOpen;
    // Why a pupil's login starts no series, and his teacher is to open the
    // list again: its password or privacy changed since it was opened, or
    // its file is damaged.
    QString StrListToReopen, StrListDamagedToReopen;
    // What a pupil is told when the results file of his series could not be
    // written: it was not saved, and he tells his teacher; or when it was
    // (the title: StrSeriesSaved), but meanwhile the list's password or
    // privacy changed, its file was damaged, or it cannot be found or read:
    // saved, and he tells his teacher to open the list again.
    QString StrSeriesNotSaved, StrSeriesSaved, StrSeriesSavedListChanged, StrSeriesSavedListDamaged,
        StrSeriesSavedListUnreadable;
    // The same two where in place of the list's file stands a file too large
    // to be a list, or a FIFO or another special file.
    QString StrListTooLargeToReopen, StrListSpecialToReopen, StrSeriesSavedListTooLarge, StrSeriesSavedListSpecial;

    // The texts of the windows, applied to them by SetLangageQuimbal.
    QString STNbrOps, STAverage, GBHardness, RBBasse, RBMoyenne, RBElevee, PBStartExec, PBStartVerif, PBTryAgain,
        PBNoTryAgain, BBSuivantHelp, BBStopHelp, PBEntrainementHelp, PPLangageHelp, CnvsHelpHelp, GBHardnessHelp,
        BilanDlgTitle, GetStudentDlgTitle, STName, STPrenom, STDifficulty, STMaxAddText, STMaxSubText, STMaxMulText,
        STMaxDivText, STNbrMaxEssais, CBUpdAtStart;
};

// The open list, its encoding, the library's texts and the pupil table
// (ListModule.h), the texts, and:
struct State : ListModule::WithPupilTable, Texts {
    // The open class list is private (CryptageActif: a password keys the ciphers).
    bool FileCryptageActif = false;

    // The largest operand of each operation at levels 0 (Beginner), 1
    // (Standard) and 2 (Expert).
    LevelValues gAddMax{}, gSubMax{}, gMulMax{}, gDivMax{};
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The program module the shared library reaches.
ProgramModule& Module();

// The maxima of a new run: 20, 30, 40 for additions and subtractions, 10,
// 20, 30 for multiplications and divisions.
void DefaultMaxima();
// The default maximum of operation (0 addition, 1 subtraction, 2
// multiplication, 3 division) at level 0 to 2.
qint32 DefaultMaximum(qint32 operation, qint32 level);
// The maxima of level for the draw. A value the draw cannot use (below 1, or
// so large that a product or sum of two operands would overflow) gives way
// to the default of its operation and level.
Maxima LevelMaxima(qint32 level);

// Keys the ciphers with password; an empty one keys nothing and clears CryptageActif.
void SetPassWord(const QString& password);
// The pupil table from MyRecord, sorted on the first name; NbrRecords.
void PutRecordsToList();
// The program's refresh after a change of the list state: nothing to do.
inline void DoUpdate() {}
// The first row of the pupil table whose name and first name match
// (ClassListChanges::SameNames).
std::optional<qint32> CheckIdentity(const QString& name, const QString& firstName);
// The stored password of a pupil row, read from his record.
QString PupilPassword(qint32 row);
// True for a stored pupil password that means "none yet": "-", "" or " ".
using ClassListChanges::IsNoPassword;

// Lets a pupil define his password in the password dialog (typed twice). A
// password a class list cannot store, or one that means "none", is refused
// with a message and asked again. Confirmed: CurrentPassWord holds it
// scrambled and the ciphers are keyed with it. Cancelled: CurrentPassWord
// holds the empty text.
void DoNewPassWord();

} // namespace QuimbalModule

} // namespace exercise
