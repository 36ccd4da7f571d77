#include "testsupport/TestProgram.h"

#include "core/CryptModule.h"
#include "widgets/PswDlg.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "core/TextEncoding.h"

namespace {

// The statistics program's menu captions and product texts.
const SabirBasic::MenuCaptionRow kMenus[] = {
    {"FichierMenu", {"&File", "&Fichier", "&Datei"}},
    {"FilePrtOptions", {"Printer options...", "Mise en page...", "Seite einrichten ..."}},
    {"EditMenu", {"Edit", "Édition", "Bearbeiten"}},
    {"AideMenu", {"Help", "Aide", "Hilfe"}},
    {"MenuTools", {"Tools", "Outils", "Extras"}},
    {"MenuShowHideTools", {"Show tools", "Montrer les outils", "Zeige die Werkzeuge"}},
    {"AidePreferences", {"Preferences...", "Préférences...", "Einstellungen ..."}},
    {"AideHelp", {"Pendraquolix help...", "Aide de Pendraquolix...", "HilfePendraquolix..."}},
};

const TextRow<SabirBasic::State> kTexts[] = {
    {"SabirBasic.HelpDocument", &SabirBasic::State::HelpDocument,
     {"TeacherBook.pdf", "LivreDuMaitre.pdf", "LehrerBuch.pdf"}},
    {"SabirBasic.AboutStr", &SabirBasic::State::AboutStr,
     {"     Pendraquolix allows the evaluation exercises carried out by students with Quimbalestradon.\n"
      "     Type F1 for access\nto the help file.\n     Modificaion date: January 30 2012\n"
      "     Creation date     : April 19 2009",
      "     Pendraquolix permet l'évaluation des exercices réalisés par les élèves avec Quimbalestradon.\n"
      "     Tapez F1 fpour accéder\nau fichier d'aide.\n     Date de modification: 30 janvier 2012\n"
      "     Date de création       : 19 avril 2009",
      "   Pendraquolix ermöglicht die Bewertung der Übungen durch die Schüler mit Quimbalestradon.\n"
      "Geben Sie F1 für Zugriff\nin der Hilfe.\n\nDatum der Änderung: 30. Januar 2012\nErstellt: 19. April 2009"}},
};

} // namespace

TestProgram::TestProgram() : te(&TextEncoding::macRoman()), m_previous(InstallProgram(this))
{
    using R = SabirBasic::LanguageRoutine;
    variant = {"Pendraquolix", kMenus, kTexts, {}, {R::Update, R::Recents, R::Program, R::Crypt, R::PswDlg}};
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
