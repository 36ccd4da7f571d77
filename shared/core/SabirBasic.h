#pragma once
// The texts every program shares (menu captions, file errors, the warning
// word, the save question, button captions, About box and preferences texts,
// splash texts), the site and help addresses, the message-box answer codes,
// the standard control heights, and the language routine that switches the
// whole program to a language.
#include "core/MessageCodes.h"
#include "core/ModuleState.h"
#include "core/TextTable.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace SabirBasic {

struct State {
    qint32 Langage = 0;

    QString KoravSiteURL, KoravSiteMail, WebFolder, HelpFileName, URLHelpFileName;
    // The help document name of the language, appended to both help names.
    QString HelpDocument;

    // About box, tool palette and preferences texts.
    QString AboutDlgTitle, STVersionText, STLocalIPText, STUpdateText, STCopyrightText, AboutEmailToText,
        AboutContactName, ToolsTitle, PrefsDlgTitle, GBScalingCaption, STAskLenghtText, MMUnits, InchesUnits, InMMUnits,
        InInchesUnits, STOrientationText, CBOrientationPortrait, CBOrientationLandscape, STLangageText,
        AutomaticLangage, EnglishLangage, FrenchLangage, GermanLangage, AboutStr;

    // Help, files, questions, buttons and splash.
    // StrNoPdfViewer and StrWebNotOpened hold "%1" where the document's path
    // or the web copy's address goes.
    // StrAccessDeniedSticky and StrAccessDeniedStickyOpen hold "%1" where the
    // folder's path goes; StrListDamaged "%1" where the class list file's name
    // goes.
    QString UnableToOpenFile, LookFileOnTheWeb, StrNoPdfViewer, StrWebNotOpened, StrDestDoesNotExistError,
        StrFileNotFound, StrAccessDenied, StrAccessDeniedFile, StrAccessDeniedSticky, StrAccessDeniedStickyOpen,
        StrNotEnoughMemory, StrFileInUse, StrInvalidName, UnKnownError, Warning, ReadFileError, StrListDamaged,
        WriteFileError, LastWarningBeforeLiving, StrOk, StrCancel, StrYes, StrNo, StrAbort, StrRetry, StrIgnore,
        StrEditNumMax, StrEditNumMin, StrWelcome, StrToStart, StrSave, StrNoSave, StrNoSaveWarning;
    // A whole write that did not put its file in place (FileErrors).
    // StrLockFileRefused holds "%1" where the lock file's path goes;
    // StrLockFileNotOne "%1" for the path and "%2" for what stands there (a
    // StrLockKind text); StrLockOwner, StrLockAskOwner and
    // StrLockAskOwnerToMove "%1" for the owner; StrLockFileChanged "%1" for
    // the path; StrLockUnavailable "%1" for the list's folder.
    QString StrTemporaryGone, StrNameTaken, StrRightsUnread, StrRightsNotGiven, StrTooManyToName, StrLockFileRefused,
        StrLockFileNotOne, StrLockKindFolder, StrLockKindFullFolder, StrLockKindLink, StrLockKindSpecial,
        StrLockKindNotEmpty, StrLockKindLinked, StrLockOwner, StrLockOwnerYours, StrLockRemove, StrLockMoveAway,
        StrLockAskOwner, StrLockAskOwnerToMove, StrLockAskAdmin, StrLockAskAdminToMove, StrLockFileChanged, StrLockLost,
        StrLockUnavailable;
    // A folder at the name of a file to read or to write (FileErrors).
    QString StrFolderAtName;

    // The names of the file types in the open and save dialogs.
    QString StrClassListFiles, StrCsvFiles, StrResultFiles;

    // Menu captions by menu item name; the menu bar applies them.
    QMap<QString, QString> MenuCaptions;

    qint32 OKPressed = 0, CancelPressed = 0, AbortPressed = 0, RetryPressed = 0, IgnorePressed = 0, YesPressed = 0,
           NoPressed = 0;
    qint32 PBLinuxHeight = 0, PBStandardHeight = 0, ProgBarLinuxHeight = 0, ProgBarStandardHeight = 0, PBHeight = 0,
           ProgBarHeight = 0;

    // Kept for the shells; the language routine leaves them alone.
    qint32 MWTop = 0, MWLeft = 0;
    bool PaperScaling = false;
};

// The routines of other modules that the language routine calls after its own
// texts. SharedWindows (the texts of the shared windows: the about box's
// contact lines and the tool palette's title) always runs first, whatever
// the program's order; the others run in the order the program names.
enum class LanguageRoutine { SharedWindows, Update, Program, Crypt, Recents, PswDlg };

// The language routines the modules registered (SetModuleRoutine).
struct Routines {
    QHash<LanguageRoutine, std::function<void()>> byModule;
};
inline Routines& routines() { return ModuleState<Routines>(); }

inline State& state() { return ModuleState<State>(); }
// Back to the state at start-up (tests).
inline void reset() { state() = State(); }

struct MenuCaptionRow {
    const char* item;
    LangageTexts texts;
};

// What one program's language routine differs by.
struct LanguageVariant {
    // The product name in the help and About items' captions.
    const char* productName;
    // Captions of the program's own menu items, set after those the programs
    // word alike, which they may replace; the help item's is built from the
    // product name (an override of "AideHelp" holds it at %1), the About
    // item's from AboutDlgTitle and the product name.
    std::span<const MenuCaptionRow> menuCaptions;
    // The program's own texts (about text, help document, ...), set after the
    // shared ones, which they may replace.
    std::span<const TextRow<State>> texts;
    // Single texts of the other shared modules that the program words differently.
    std::span<const TextOverride> overrides;
    // The order in which the other modules' routines run.
    std::vector<LanguageRoutine> routines;
};

// Registers the language routine of another module; each module registers its
// own (CryptModule::Register, PswDlg::Register, OpenRecentModule_200::Register,
// ...) and SetLangage runs those the program's order names. The program
// module's routine is reached through the program module itself.
void SetModuleRoutine(LanguageRoutine which, std::function<void()> routine);

// Applies state().Langage to every text of the program, the toolkit's own
// dialogs included (ToolkitTexts).
void SetLangage();

// The installed program's text overrides (none when no program is installed).
std::span<const TextOverride> Overrides();

// An empty hook that the shells call when the preferences dialog opens and closes.
void ShowTools(bool show);

} // namespace SabirBasic
