#pragma once
// The statistics program's module: the class list opened (its pupils, whether
// it is private), the hidden pupil table, and every text of the program.
// Its texts and the window texts are set by SetLangagePendra
// (SetLangagePendra.h).
#include "core/ListModule.h"
#include "core/ModuleState.h"
#include "statistics/ResultsRows.h"

#include <QString>
#include <array>

class ProgramModule;

namespace statistics {

namespace PendraquolixModule {

// The module's texts, each set by SetLangagePendra from its row, as the
// library's are (ListModule::Texts). QStrings alone: the texts test walks
// them against the rows.
struct Texts {
    QString StrSelectAList, StrSelect, StrNoFolderList, StrWrongFileFormat, StrInitFileName, StrDate, StrName,
        StrFirstName, StrDifficulty, StrNote, StrNbrTry, StrWeakPoints, StrTimes, StrQuestion, StrBad, StrGood,
        StrDontMixCrypted, StrAt, StrNumberOfEssais, StrColumn, StrNoWeakPoints;
    // The second line of the StrDontMixCrypted box: "%1" is the number of files passed over;
    // its third line when the password typed for them opened none; the box's explanation
    // (this class's results written under an earlier password: to be typed), and its
    // button that asks for that password.
    QString StrFilesPassedOver, StrMixedPasswordWrong, StrMixedPassword, StrTypeTheirPassword;

    // Texts of the windows' controls.
    QString PBSelectList, PBExamine, WReviewTitle, PBPrevious, PBNext;
};

// The open list, its encoding, the library's texts and the pupils of the
// open list by first name, which nothing shows (ListModule.h), the texts;
// TE is never set: stored text is read as Mac Roman, as the other programs
// write it.
struct State : ListModule::WithPupilTable, Texts {
    // Never set: the pupils read always replace the previous ones.
    bool Merge = false;

    // Texts set by SetLangagePendra from tables of their own: the help text
    // of each visible column of the results table, and the level names.
    std::array<QString, ResultsRows::kVisibleCells> HelpCololumn;
    std::array<QString, ResultsFile::kLevelCaptions.size()> StrDifficultyX;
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
inline void DoUpdate() {}

} // namespace PendraquolixModule

} // namespace statistics
