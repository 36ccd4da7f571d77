/*
 * Handles leaving or replacing the open list: each path asks whether to save when
 * SomeThingHasChanged is set, and stops if saving fails or the user cancels. Opening a document
 * resets privacy and passwords before the read and puts them back when the read fails.
 */
#include "classlist/Quit.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "core/TextEncoding.h"
#include "widgets/MessageBox.h"

namespace classlist {

namespace App {

bool DoClose()
{
    // Preferences are written even when the close is then cancelled.
    WritePreferences();
    bool goOn = true;
    if (state().SomeThingHasChanged) {
        const SabirBasic::State& t = SabirBasic::state();
        switch (MsgDialog({t.Warning + QStringLiteral("!"), t.LastWarningBeforeLiving, t.StrNoSaveWarning, t.StrSave,
                           t.StrNoSave, t.StrCancel})) {
        case MessageBoxes::YesPressed: goOn = ListDocument::Save(); break;
        case MessageBoxes::NoPressed: break;
        default: goOn = false; break;
        }
        // The changed flag is cleared only when closing goes ahead, so a cancelled close keeps the
        // save question for later.
        if (goOn)
            state().SomeThingHasChanged = false;
    }
    UpdateTools();
    return goOn;
}

bool Event_CancelClose() { return Shell::CancelClose(state(), DoClose); }

void Event_OpenDocument(const QString& path)
{
    if (state().SomeThingHasChanged) {
        const SabirBasic::State& t = SabirBasic::state();
        switch (MsgBox(t.LastWarningBeforeLiving, MessageBoxes::kCautionYesNoCancel, t.Warning + QStringLiteral("!"))) {
        case MessageBoxes::YesPressed:
            if (!ListDocument::Save())
                return;
            state().SomeThingHasChanged = false;
            break;
        case MessageBoxes::NoPressed: break;
        default: return;
        }
    }
    AListModule::State& list = AListModule::state();
    ListDocument::State& doc = ListDocument::state();
    CryptModule::State& c = CryptModule::state();
    // What a failed read gives back to the list that stays open.
    const bool wasPrivate = list.CryptageActif;
    const bool cameFromPrivateFile = doc.fileWasCrypted;
    // The passwords are copied by value, because the objects holding them are replaced just below.
    const TPsw current = *c.CurrentPassWord;
    const TPsw merge = *c.MergePassWord;

    list.CryptageActif = false;
    AListModule::DoUpdate();
    list.TE = &TextEncoding::macRoman();
    CryptModule::SetMarker();
    c.CurrentPassWord = std::make_unique<TPsw>();
    c.MergePassWord = std::make_unique<TPsw>();
    AListModule::DoUpdate();
    doc.fileWasCrypted = false;
    doc.LoadingNow = true;
    // LoadingNow is set only for the duration of the read.
    const bool read = ListDocument::ReadBinData(path);
    doc.LoadingNow = false;
    if (read)
        return;
    // A failed read gets back the privacy flags and the two passwords, copied into the new
    // password objects.
    list.CryptageActif = wasPrivate;
    doc.fileWasCrypted = cameFromPrivateFile;
    *c.CurrentPassWord = current;
    *c.MergePassWord = merge;
    AListModule::DoUpdate();
}

void ReadThisFile(const QString& path)
{
    // With Merge set the save question is skipped; otherwise SaveIfChanged returning false stops
    // the read.
    if (!AListModule::state().Merge && !ListDocument::SaveIfChanged())
        return;
    ListDocument::ReadBinData(path);
}

} // namespace App

} // namespace classlist
