/*
 * Builds the test program's module and makes it the installed program for its lifetime.
 * TestProgramState is the first base, so its list, app and variant exist when ShellProgram's
 * constructor is handed them. The constructor fills in list and app, installs itself, keeps the
 * module it replaced, and registers the library's modules. The overrides only record what they are
 * asked to do.
 */
#include "testsupport/TestProgram.h"

#include "core/CryptModule.h"
#include "core/TextEncoding.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "widgets/PswDlg.h"

// Resources are registered from the global namespace.
static void initTestPictures() { Q_INIT_RESOURCE(testprogram_pictures); }

namespace {

// The test program's about text; the German one holds a blank line, as the
// programs' German about texts do.
const TextRow<SabirBasic::State> kTexts[] = {
    {"SabirBasic.AboutStr",
     &SabirBasic::State::AboutStr,
     {"     Pendraquolix, the test program.\n     Type F1 for access\nto the help file.",
      "     Pendraquolix, le programme d'essai.\n     Tapez F1 pour accéder\nau fichier d'aide.",
      "   Pendraquolix, das Testprogramm.\nGeben Sie F1 für Zugriff\nin der Hilfe.\n\n"
      "Datum der Änderung: 30. Januar 2012"}},
};

QString picturePath(const QString& name)
{
    // A function-local static runs the resource registration once, on the first picture asked for.
    static const bool resources = (initTestPictures(), true);
    Q_UNUSED(resources);
    return QStringLiteral(":/testprogram/%1.svg").arg(name);
}

} // namespace

// m_previous is set after both bases are built, so the program is installed only once it is
// complete.
TestProgram::TestProgram()
    : TestProgramState{{}, {}, {"Pendraquolix", {}, kTexts, {}, {}}},
      ShellProgram({list, app, nullptr, &picturePath, {.variant = variant, .version = {1, 0, 0, 1}}}),
      m_previous(InstallProgram(this))
{
    using R = SabirBasic::LanguageRoutine;
    variant.routines = {R::Update, R::Recents, R::Program, R::Crypt, R::PswDlg};
    list.TE = &TextEncoding::macRoman();
    list.StrError = QStringLiteral("Error");
    list.StrForfile = QStringLiteral("File requesting a password : ");
    app.Network.IPAdress = QStringLiteral("10.1.2.3");
    // Each preferences write only counts itself and reports success.
    app.WritePreferences = [this] {
        ++preferenceWrites;
        return true;
    };
    CryptModule::Register();
    PswDlg::Register();
    SparkleModule::Register();
    SharedWindows::Register(true);
}

void TestProgram::SetPassWord(const QString& password) { CryptModule::SetPassWord(password, list.CryptageActif); }

// Puts back the module that was installed before this one.
TestProgram::~TestProgram() { InstallProgram(m_previous); }
