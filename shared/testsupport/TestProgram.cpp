#include "testsupport/TestProgram.h"

#include "core/CryptModule.h"
#include "widgets/PswDlg.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "core/TextEncoding.h"

namespace {

// The test program's about text; the German one holds a blank line, as the
// programs' German about texts do.
const TextRow<SabirBasic::State> kTexts[] = {
    {"SabirBasic.AboutStr", &SabirBasic::State::AboutStr,
     {"     Pendraquolix, the test program.\n     Type F1 for access\nto the help file.",
      "     Pendraquolix, le programme d'essai.\n     Tapez F1 pour accéder\nau fichier d'aide.",
      "   Pendraquolix, das Testprogramm.\nGeben Sie F1 für Zugriff\nin der Hilfe.\n\n"
      "Datum der Änderung: 30. Januar 2012"}},
};

} // namespace

TestProgram::TestProgram() : te(&TextEncoding::macRoman()), m_previous(InstallProgram(this))
{
    using R = SabirBasic::LanguageRoutine;
    variant = {"Pendraquolix", {}, kTexts, {}, {R::Update, R::Recents, R::Program, R::Crypt, R::PswDlg}};
    CryptModule::Register();
    PswDlg::Register();
    SparkleModule::Register();
    SharedWindows::Register(true);
}

static void initTestPictures()
{
    Q_INIT_RESOURCE(testprogram_pictures);
}

QString TestProgram::PictureFile(ProgramPicture picture) const
{
    static const bool resources = (initTestPictures(), true);
    Q_UNUSED(resources);
    switch (picture) {
    case ProgramPicture::Icon128: return QStringLiteral(":/testprogram/Icon128.svg");
    case ProgramPicture::ADog: return QStringLiteral(":/testprogram/ADog.svg");
    case ProgramPicture::FileNew32x32: return QStringLiteral(":/testprogram/FileNew32x32.svg");
    }
    return QString();
}

void TestProgram::SetPassWord(const QString& password)
{
    CryptModule::SetPassWord(password, cryptageActif);
}

TestProgram::~TestProgram()
{
    InstallProgram(m_previous);
}
