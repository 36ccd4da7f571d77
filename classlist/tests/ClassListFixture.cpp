/*
 * Sets the class-list program up in its start-up state for one test, and takes it down again
 * afterwards. The constructor resets all shared state and installs the list module, then the
 * language, the defaults and a pupil table. The destructor undoes this in reverse order. AddPupil
 * and the two readers work on the same table the module points at, so a test can add rows and
 * compare them with what a command left shown.
 */
#include "classlist/tests/ClassListFixture.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/PupilTable.h"
#include "classlist/Startup.h"
#include "core/CryptModule.h"
#include "core/MyFiles.h"
#include "core/OpenRecentModule_200.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "core/TextEncoding.h"
#include "services/ShellStartup.h"

namespace classlist {

ClassListFixture::ClassListFixture(int langage)
{
    ResetAll();
    // InstallProgram returns the module it replaced, and the destructor puts that module back.
    m_previous = InstallProgram(&AListModule::Module());
    MyFiles::_Initialize(MyFiles::Set::ClassListProgram);

    AListModule::State& list = AListModule::state();
    // The export and import tests give their expected bytes in this encoding.
    list.TE = &TextEncoding::macRoman();
    ShellStartup::RegisterLanguageRoutines(true);
    ApplyLangage(langage);
    Startup::ProgramDefaults();
    Startup::ListDefaults();
    CryptModule::ResetPasswords();

    PupilTable::Setup(table);
    list.Listbox1 = &table;
    // Each refresh of the tools increments updates, so a test can check how many refreshes a
    // command caused.
    App::state().UpdateTools = [this] { ++updates; };
}

ClassListFixture::~ClassListFixture()
{
    // The fixture's members, table among them, are destroyed only after this body has run, so the
    // module must stop pointing at table first.
    AListModule::state().Listbox1 = nullptr;
    InstallProgram(m_previous);
    ResetAll();
}

void ClassListFixture::AddPupil(const QString& name, const QString& firstName, const QString& psw)
{
    AListModule::State& list = AListModule::state();
    list.MyRecord.append(TRecord::Make(name, firstName, psw));
    // NbrRecords is kept equal to the number of records, so NbrRecords - 1 is the new record's
    // index, which its row is given.
    list.NbrRecords = qint32(list.MyRecord.size());
    PupilTable::AddRow(table, list.MyRecord.last(), list.NbrRecords - 1);
}

QStringList ClassListFixture::ShownNames() const
{
    QStringList names;
    for (int row = 0; row < table.rowCount(); ++row)
        names << PupilTable::Text(table, row, PupilTable::Name);
    return names;
}

QStringList ClassListFixture::ShownRows() const
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << PupilTable::Text(table, row, PupilTable::Name) + '|'
                    + PupilTable::Text(table, row, PupilTable::FirstName);
    return rows;
}

} // namespace classlist
