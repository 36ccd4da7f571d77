/*
 * Sets a test up with a program started as at launch, and puts back the module that was installed
 * before. The constructor records that module, Start runs the start-up and dismisses the splash,
 * and the destructor resets everything before reinstalling it.
 */
#include "testsupport/ProgramFixture.h"

#include "core/ProgramModule.h"
#include "services/ShellStartup.h"
#include "services/SplashScreen.h"

#include <QDir>

ProgramFixture::ProgramFixture(int langage) : LibraryFixture(langage), m_previous(InstalledProgram()) {}

ProgramFixture::~ProgramFixture()
{
    ResetAll();
    InstallProgram(m_previous);
}

QString ProgramFixture::ListFolder() const
{
    return QDir(home.Documents()).filePath("QuimbalestradonData/School/(2008-2009)/Grade4/Room2");
}

void ProgramFixture::Start(const ShellStartup::Program& program, int langage)
{
    ShellStartup::ProcessStart(program);
    ShellStartup::OpenEvent(program);
    SplashScreen::Instance().TimerSplash.stop();
    SplashScreen::Instance().hide();
    // Boxes recorded during start-up are dropped, so a test's checks of boxes.shown see only what
    // its own steps show.
    boxes.shown.clear();
    ApplyLangage(langage);
}
