/*
 * Builds the statistics program's module once from its state, the app state, the main window and
 * its pictures. It wires in the language routine and the file reader, and passes password and
 * record changes on to the shared modules.
 */
#include "statistics/PendraquolixModule.h"

#include "core/CryptModule.h"
#include "services/ShellProgram.h"
#include "statistics/App.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "statistics/PendraTexts.h"
#include "statistics/Pictures.h"
#include "statistics/SetLangagePendra.h"

namespace statistics {

namespace PendraquolixModule {

ProgramModule& Module()
{
    // The loopback, which comes first here, is never the computer's address.
    static ProgramOf<&state, &App::state, MW, &Pictures::Path> module(
        {.variant = PendraTexts::Variant(),
         .setLangage = &SetLangagePendra,
         .readThisFile = &ListReading::ReadBinData,
         .version = {PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR, PROGRAM_VERSION_REVISION, PROGRAM_BUILD},
         .offline = {QStringLiteral("???.???.???.???"), QString(), QString()}});
    return module;
}

// The crypt module gets the password together with this program's CryptageActif flag.
void SetPassWord(const QString& password) { CryptModule::SetPassWord(password, state().CryptageActif); }

void PutRecordsToList()
{
    ListModule::PutRecordsToList(state());
    // Called after the records are put into the list, so the update sees the new rows.
    DoUpdate();
}

} // namespace PendraquolixModule

} // namespace statistics
