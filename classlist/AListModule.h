#pragma once
// The class-list program's module: the open class list (its pupils and
// flags), the list properties that choose its folder, the search cursor and
// the program's texts. Its routines have a header each by topic: name
// formatting (NameFormat.h), pupil rows (PupilRows.h), search and replace
// (Search.h), list folders (ListFolders.h), list properties
// (ListProperties.h) and the texts (SetListLangage.h).
#include "core/ListModule.h"
#include "core/ModuleState.h"

#include <QString>

class ProgramModule;
class QTableWidget;

namespace classlist {

namespace AListModule {

// The module's texts, each set by SetListLangage from its row, as the
// library's are (ListModule::Texts). QStrings alone: the texts test walks
// them against the rows.
struct Texts {
    QString StrSaveLocation, StrSaveAction, StrSaveCVS, StrInitFileName, StrWrongFileFormat, NewListDlgTitle,
        RenameListDlgTitle, StrNoEmptyNames, StrNewItem, StrChangeItem, StrLine, StrNumberOfItem, StrChange0, StrSwap0,
        StrSwap1, StrSwapN, StrDelete0, StrDelete1, StrDeleteN, StrErasePsw0, StrErasePsw1, StrErasePswN, StrSelectAll,
        StrDeselectAll, StrShowPsw, StrNoPassWord, StrPassWordIs, StrPublic, StrPrivate, StrPublicHelpTag,
        StrPrivateHelpTag, StrSchoolInitName, StrClassRoomInitName, StrInitGrade, StrUnstorableLetters,
        StrUnstorableNames;
    // The caution box before a save over a file that another program changed
    // or removed: its message, explanation and the captions of its two
    // buttons (replace the file with the open list, keep the file on disk).
    QString StrChangedOnDisk, StrChangedOnDiskChoice, StrReplaceFile, StrKeepFile;
    // What another program changed in the file (or that it left it damaged),
    // the pupils whose password chosen there a replace loses (their names
    // follow), namesakes among them that passwords do not tell apart, a file
    // it is writing, and an entry that is not a lock at the name of the
    // file's lock ("%1", its path).
    QString StrDiskDamaged, StrDiskPrivacy, StrDiskAdded, StrDiskRemoved, StrDiskRenamed, StrDiskPasswords,
        StrDiskPasswordsLost, StrDiskNamesakesLost, StrListBusy;
    // What stands at the file's name instead, which no program opens either:
    // a file too large to be a list, a FIFO or another special file.
    QString StrDiskTooLarge, StrDiskSpecial;
    // Before the list password changes or the list is made public, while
    // results files of the class are enciphered under the password: one
    // file, several (their count for %1), the question and its button.
    QString StrOneResultUnderPassword, StrResultsUnderPassword, StrResultsChoice, StrGoOn;

    // Texts of the main window, its toolbar and the preferences dialog, set by
    // SetListLangage for those windows to apply: the label before the list
    // name, the list name's help tag, the pupil table's column headings
    // (tick, name, first name, password, joined by tabs), the tool buttons'
    // help tags and the caption of the formatted-names check box.
    QString STListNameStrText, STListNameHelpTag, Listbox1InitialValue, NewListItemHelpTag, OpenListItemHelpTag,
        MergeListItemHelpTag, AddItemHelpTag, SaveListItemHelpTag, SaveAsListItemHelpTag, FindReplaceToolHelpTag,
        ExcelImportItemHelpTag, ExcelExportItemHelpTag, PrintItemHelpTag, CBFormatNameCaption;
};

// The open list, its encoding and the library's texts (ListModule.h), the
// texts, and:
struct State : ListModule::State, Texts {
    bool Merge = false;
    bool FormattedNames = false;

    QString ProgrammeName, School, Year, Grade, ClassRoom;
    QString StrErasePsw;
    qint32 CurrentSearchRow = 0;
    qint32 CurrentSearchColumn = 0;

    // The main window's pupil table (four columns: tick, name, first name,
    // pupil password; the record index in column 1's Qt::UserRole), which the
    // pupil-row routines, the list file and the CSV commands fill and read.
    // The search and New List are handed the table they work on.
    QTableWidget* Listbox1 = nullptr;
};

inline State& state() { return ModuleState<State>(); }
// Back to the state at load (tests).
inline void reset() { state() = State(); }

// The program module the shared library reaches.
ProgramModule& Module();

// An empty password makes the list public; any other keys the ciphers and
// makes the list private.
void SetPassWord(const QString& password);

// The one refresh with which the list commands end.
void DoUpdate();

} // namespace AListModule

} // namespace classlist
