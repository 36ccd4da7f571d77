#include "classlist/AListModule.h"

#include "classlist/App.h"
#include "classlist/ListTexts.h"
#include "classlist/MW.h"
#include "classlist/Pictures.h"
#include "classlist/Quit.h"
#include "classlist/SetListLangage.h"
#include "core/CryptModule.h"
#include "services/ShellProgram.h"

namespace classlist {

namespace AListModule {

ProgramModule& Module()
{
    static ProgramOf<&state, &App::state, MW, &Pictures::Path> module(
        {.variant = ListTexts::Variant(),
         .setLangage = &SetListLangage,
         .readThisFile = &App::ReadThisFile,
         .version = {PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR, PROGRAM_VERSION_REVISION, PROGRAM_BUILD},
         // Interface 0 of the platform the program was made for is its network
         // card; here the loopback comes first, so the first interface that is
         // up, not the loopback and has an address stands for it.
         .offline = {QStringLiteral("192.168.XXX.XXX"), QStringLiteral("XX:XX:XX:XX:XX:XX"),
                     QStringLiteral("XXX.XXX.XXX.0")}});
    return module;
}

void SetPassWord(const QString& password) { CryptModule::SetPassWord(password, state().CryptageActif); }

void DoUpdate() { App::UpdateTools(); }

} // namespace AListModule

} // namespace classlist
