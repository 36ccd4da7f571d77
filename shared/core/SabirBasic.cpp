#include "core/SabirBasic.h"

#include "core/MenuItems.h"
#include "core/ProgramModule.h"
#include "core/ToolkitTexts.h"

namespace SabirBasic {

namespace {

// The maker's site and contact; fixed, the same in every language.
constexpr char kSiteRoot[] = "http://www.koravendel.example";
constexpr char kContactMail[] = "mailto:contact@koravendel.example";
constexpr char kContactName[] = "Koravendel";

const TextRow<State> kSharedTexts[] = {
    // The teacher's book, unless the program names a help document of its own.
    {"SabirBasic.HelpDocument", &State::HelpDocument, {"TeacherBook.pdf", "LivreDuMaitre.pdf", "LehrerBuch.pdf"}},
    {"SabirBasic.AboutDlgTitle", &State::AboutDlgTitle, {"About ", "À propos de ", "Über "}},
    {"SabirBasic.STVersionText", &State::STVersionText, {"Version ", "Version ", "Version"}},
    {"SabirBasic.STLocalIPText", &State::STLocalIPText, {"Local IP adress", "Adresse IP locale", "lokale IP-Adresse"}},
    {"SabirBasic.STUpdateText",
     &State::STUpdateText,
     {"For updates, visit the site:", "Pour les mises à jour visiter le site:", "Für die Aktualisierung der Website:"}},
    {"SabirBasic.STCopyrightText",
     &State::STCopyrightText,
     {"© 2009-2012 Koravendel. All rights reserved.", "© 2009-2012 Koravendel. All rights reserved.",
      "© 2009-2012 Koravendel. All rights reserved."}},
    {"SabirBasic.AboutEmailToText",
     &State::AboutEmailToText,
     {"Suggestions and comments, write to:", "Suggestions et remarques, écrivez à:",
      "Anregungen und Anmerkungen schreiben Sie bitte an:"}},
    {"SabirBasic.ToolsTitle", &State::ToolsTitle, {"Tools", "Outils", "Extras"}},
    {"SabirBasic.PrefsDlgTitle", &State::PrefsDlgTitle, {"Preferences", "Préférences", "Einstellungen"}},
    {"SabirBasic.GBScalingCaption",
     &State::GBScalingCaption,
     {"Screen calibration", "Étalonnage de l'écran", "Kalibrierung des Bildschirms"}},
    {"SabirBasic.STAskLenghtText",
     &State::STAskLenghtText,
     {"Set the red stroke length", "Donnez la longueur du trait rouge", "Geben Sie die Länge der roten Linie"}},
    {"SabirBasic.MMUnits", &State::MMUnits, {"mm", "mm", "mm"}},
    {"SabirBasic.InchesUnits", &State::InchesUnits, {"inches", "pouces", "inch"}},
    {"SabirBasic.InMMUnits", &State::InMMUnits, {"(in mm)", "(en mm)", "(in mm)"}},
    {"SabirBasic.InInchesUnits", &State::InInchesUnits, {"(in inches)", "(en pouces)", "(in inches)"}},
    {"SabirBasic.STOrientationText",
     &State::STOrientationText,
     {"Paper orientation", "Orientation du papier", "Ausrichtung des Papiers"}},
    {"SabirBasic.CBOrientationPortrait", &State::CBOrientationPortrait, {"Portrait", "Portrait", "Portrait"}},
    {"SabirBasic.CBOrientationLandscape", &State::CBOrientationLandscape, {"Landscape", "Paysage", "Landschaft"}},
    {"SabirBasic.STLangageText", &State::STLangageText, {"Langage choice", "Choix du langage", "Auswahl der Sprache"}},
    {"SabirBasic.AutomaticLangage", &State::AutomaticLangage, {"Automatic", "Automatique", "Auto"}},
    {"SabirBasic.EnglishLangage", &State::EnglishLangage, {"English", "Anglais", "Englisch"}},
    {"SabirBasic.FrenchLangage", &State::FrenchLangage, {"French", "Français", "Französisch"}},
    {"SabirBasic.GermanLangage", &State::GermanLangage, {"German", "Allemand", "Deutsch"}},
    {"SabirBasic.UnableToOpenFile",
     &State::UnableToOpenFile,
     {"Unable to find file ", "Impossible de trouver le fichier ", "Datei nicht gefunden"}},
    {"SabirBasic.LookFileOnTheWeb",
     &State::LookFileOnTheWeb,
     {"Try to locate the file on the web.", "Essai pour localiser le fichier sur le web.",
      "Versuch, um die Datei auf dem Web."}},
    // The help document is there but nothing opens it (%1: its path).
    {"SabirBasic.StrNoPdfViewer",
     &State::StrNoPdfViewer,
     {"The help document %1 is there, but no program could open it: a PDF viewer is needed to read it.",
      "Le document d'aide %1 est présent, mais aucun programme n'a pu l'ouvrir : il faut un lecteur de PDF "
      "pour le lire.",
      "Das Hilfedokument %1 ist vorhanden, aber kein Programm konnte es öffnen: Zum Lesen wird ein "
      "PDF-Betrachter benötigt."}},
    // The web copy of the help document did not open either (%1: its address).
    {"SabirBasic.StrWebNotOpened",
     &State::StrWebNotOpened,
     {"The help document could not be opened on the web either: no web browser opened %1.",
      "Le document d'aide n'a pas pu être ouvert sur le web non plus : aucun navigateur n'a ouvert %1.",
      "Das Hilfedokument konnte auch im Web nicht geöffnet werden: Kein Webbrowser hat %1 geöffnet."}},
    {"SabirBasic.StrDestDoesNotExistError",
     &State::StrDestDoesNotExistError,
     {"Destination does not exist", "La destination n'existe pas", "Das Ziel ist nicht vorhanden"}},
    {"SabirBasic.StrFileNotFound",
     &State::StrFileNotFound,
     {"File not found", "Fichier introuvable", "Datei nicht gefunden"}},
    {"SabirBasic.StrAccessDenied",
     &State::StrAccessDenied,
     {"Access denied. Adjust your access right in folder ",
      "Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ",
      "Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis"}},
    {"SabirBasic.StrAccessDeniedFile",
     &State::StrAccessDeniedFile,
     {"Access denied. Adjust the access rights of the file ",
      "Accès non autorisé. Ajustez les droits d'accès du fichier ",
      "Zugriff verweigert. Passen Sie die Zugriffsberechtigungen der Datei an: "}},
    {"SabirBasic.StrNotEnoughMemory",
     &State::StrNotEnoughMemory,
     {"Out of memory", "Mémoire insuffisante", "Nicht genügend Speicher"}},
    {"SabirBasic.StrFileInUse",
     &State::StrFileInUse,
     {"File in use", "Fichier en cours d'utilisation", "Datei wird verwendet"}},
    {"SabirBasic.StrInvalidName", &State::StrInvalidName, {"Invalid name", "Nom invalide", "Ungültiger Name"}},
    {"SabirBasic.StrTemporaryGone",
     &State::StrTemporaryGone,
     {"Not written: its temporary file vanished or was replaced meanwhile",
      "Non enregistré : son fichier temporaire a disparu ou a été remplacé entre-temps",
      "Nicht geschrieben: Die temporäre Datei ist inzwischen verschwunden oder ersetzt worden"}},
    {"SabirBasic.StrNameTaken",
     &State::StrNameTaken,
     {"Not written: another entry took its place", "Non enregistré : une autre entrée a pris sa place",
      "Nicht geschrieben: Ein anderer Eintrag hat seinen Platz eingenommen"}},
    {"SabirBasic.StrRightsUnread",
     &State::StrRightsUnread,
     {"Not written: its access rights could not be read, and the new file would not have them",
      "Non enregistré : ses droits d'accès n'ont pas pu être lus, et le nouveau fichier ne les aurait pas",
      "Nicht geschrieben: Seine Zugriffsrechte konnten nicht gelesen werden, die neue Datei hätte sie nicht"}},
    {"SabirBasic.StrRightsNotGiven",
     &State::StrRightsNotGiven,
     {"Not written: the file system refused the new file the access rights of the old one (its access control "
      "list may have more entries than the file system holds). The file is unchanged; ask your administrator to "
      "shorten its access control list.",
      "Non enregistré : le système de fichiers a refusé au nouveau fichier les droits d'accès de l'ancien (sa liste "
      "de contrôle d'accès a peut-être plus d'entrées que le système de fichiers n'en accepte). Le fichier n'a pas "
      "changé ; demandez à votre administrateur de raccourcir sa liste de contrôle d'accès.",
      "Nicht geschrieben: Das Dateisystem hat der neuen Datei die Zugriffsrechte der alten verweigert (ihre "
      "Zugriffssteuerungsliste hat vielleicht mehr Einträge, als das Dateisystem aufnehmen kann). Die Datei ist "
      "unverändert; bitten Sie Ihren Administrator, ihre Zugriffssteuerungsliste zu kürzen."}},
    // The lock file cannot be had (%1: its path).
    {"SabirBasic.StrLockFileRefused",
     &State::StrLockFileRefused,
     {"Not written: its lock file %1 cannot be used by this account (it is another account's that does not let "
      "you write it, or it is no lock file). Remove it: it is made again at the next save.",
      "Non enregistré : son fichier de verrou %1 ne peut pas être utilisé par ce compte (il appartient à un autre "
      "compte qui ne vous permet pas d'y écrire, ou ce n'est pas un fichier de verrou). Supprimez-le : il sera "
      "recréé au prochain enregistrement.",
      "Nicht geschrieben: Seine Sperrdatei %1 kann von diesem Konto nicht benutzt werden (sie gehört einem "
      "anderen Konto und erlaubt Ihnen nicht, in sie zu schreiben, oder sie ist keine Sperrdatei). Löschen Sie "
      "sie: Sie wird beim nächsten Speichern neu angelegt."}},
    {"SabirBasic.StrLockLost",
     &State::StrLockLost,
     {"Not written: each time it was tried, its lock file vanished or was replaced, or another program wrote it "
      "meanwhile. Save again; if it happens again, look for a program that removes hidden files in its folder.",
      "Non enregistré : à chaque essai, son fichier de verrou a disparu ou a été remplacé, ou un autre programme "
      "l'a écrit entre-temps. Enregistrez de nouveau ; si cela se reproduit, cherchez un programme qui supprime "
      "les fichiers cachés de son dossier.",
      "Nicht geschrieben: Bei jedem Versuch ist seine Sperrdatei verschwunden oder ersetzt worden, oder ein "
      "anderes Programm hat sie inzwischen geschrieben. Speichern Sie erneut; geschieht es wieder, suchen Sie "
      "nach einem Programm, das versteckte Dateien in ihrem Ordner löscht."}},
    {"SabirBasic.UnKnownError",
     &State::UnKnownError,
     {"Unknown error I/O ", "Erreur inconnue E/S ", "Unknown error I / O"}},
    {"SabirBasic.Warning", &State::Warning, {"Warning", "Attention", "Warnung"}},
    {"SabirBasic.ReadFileError", &State::ReadFileError, {"Read error.", "Erreur de lecture.", "Fehler beim Lesen."}},
    {"SabirBasic.WriteFileError",
     &State::WriteFileError,
     {"Write error.", "Erreur d'écriture.", "Fehler beim Schreiben."}},
    {"SabirBasic.LastWarningBeforeLiving",
     &State::LastWarningBeforeLiving,
     {"Do you want to save your changes ?", "Voulez-vous enregistrer vos modifications ?",
      "Wollen Sie die Änderungen gespeichert werden?"}},
    {"SabirBasic.StrOk", &State::StrOk, {"Ok", "Ok", "Ok"}},
    {"SabirBasic.StrCancel", &State::StrCancel, {"Cancel", "Annuler", "Abbrechen"}},
    {"SabirBasic.StrWelcome", &State::StrWelcome, {"Wellcome in", "Bienvenue dans", "Willkommen"}},
    {"SabirBasic.StrToStart",
     &State::StrToStart,
     {"Click in the window to start...", "Cliquez dans la fenêtre pour démarrer...",
      "Klicken Sie im Fenster zu starten ..."}},
    {"SabirBasic.StrClassListFiles", &State::StrClassListFiles, {"Class lists", "Listes de classe", "Klassenlisten"}},
    {"SabirBasic.StrCsvFiles", &State::StrCsvFiles, {"CSV text files", "Fichiers texte CSV", "CSV-Textdateien"}},
    {"SabirBasic.StrResultFiles",
     &State::StrResultFiles,
     {"Results files", "Fichiers de résultats", "Ergebnisdateien"}},
};

// The captions of the menu items the programs word alike; each program's
// menu bar shows those of the items it has.
const MenuCaptionRow kSharedMenuCaptions[] = {
    {MenuItems::FichierMenu, {"&File", "&Fichier", "&Datei"}},
    {MenuItems::FilePrtOptions, {"Printer options...", "Mise en page...", "Seite einrichten ..."}},
    {MenuItems::EditMenu, {"Edit", "Édition", "Bearbeiten"}},
    {MenuItems::AideMenu, {"Help", "Aide", "Hilfe"}},
    {MenuItems::MenuTools, {"Tools", "Outils", "Extras"}},
    {MenuItems::MenuShowHideTools, {"Show tools", "Montrer les outils", "Zeige die Werkzeuge"}},
    {MenuItems::AidePreferences, {"Preferences...", "Préférences...", "Einstellungen ..."}},
};
// The help item's caption: the product name at %1.
const MenuCaptionRow kHelpItem{MenuItems::AideHelp, {"%1 help...", "Aide de %1...", "Hilfe%1..."}};

void setMenuCaptions(State& s, std::span<const MenuCaptionRow> rows, int lang, std::span<const TextOverride> overrides)
{
    for (const MenuCaptionRow& row : rows)
        s.MenuCaptions[QString::fromLatin1(row.item)] = LocalizedText(row.item, row.texts, lang, overrides);
}

void runRoutine(LanguageRoutine which)
{
    if (which == LanguageRoutine::Program)
        Program().SetProgramLangage();
    else if (const auto routine = routines().byModule.value(which))
        routine();
}

} // namespace

void SetModuleRoutine(LanguageRoutine which, std::function<void()> routine)
{
    routines().byModule.insert(which, std::move(routine));
}

std::span<const TextOverride> Overrides()
{
    const ProgramModule* p = InstalledProgram();
    return p ? p->Variant().overrides : std::span<const TextOverride>();
}

void SetLangage()
{
    State& s = state();
    const LanguageVariant& variant = Program().Variant();
    const int lang = s.Langage;

    s.KoravSiteMail = QString::fromLatin1(kContactMail);
    s.WebFolder = QStringLiteral("Quimbalestradon");
    s.HelpFileName = QStringLiteral("MacHelp");
    s.URLHelpFileName = QString::fromLatin1(kSiteRoot) + "/Contents/" + s.WebFolder + "/MacHelp";
    s.KoravSiteURL = QString::fromLatin1(kSiteRoot) + "/index.html";
    s.AboutContactName = QString::fromLatin1(kContactName);

    if (IsKnownLangage(lang)) {
        ApplyTexts<State>(s, kSharedTexts, lang, variant.overrides);
        ApplyTexts<State>(s, variant.texts, lang, variant.overrides);
        const QString product = QString::fromUtf8(variant.productName);
        setMenuCaptions(s, kSharedMenuCaptions, lang, variant.overrides);
        s.MenuCaptions[QString::fromLatin1(kHelpItem.item)]
            = LocalizedText(kHelpItem.item, kHelpItem.texts, lang, variant.overrides).arg(product);
        setMenuCaptions(s, variant.menuCaptions, lang, variant.overrides);
        s.MenuCaptions[QString::fromLatin1(MenuItems::AideApropos)] = s.AboutDlgTitle + product + QStringLiteral("...");
        s.HelpFileName += s.HelpDocument;
        s.URLHelpFileName += s.HelpDocument;
        ToolkitTexts::SetLangage(lang);
    }

    s.OKPressed = MessageBoxes::OKPressed;
    s.CancelPressed = MessageBoxes::CancelPressed;
    s.AbortPressed = MessageBoxes::AbortPressed;
    s.RetryPressed = MessageBoxes::RetryPressed;
    s.IgnorePressed = MessageBoxes::IgnorePressed;
    s.YesPressed = MessageBoxes::YesPressed;
    s.NoPressed = MessageBoxes::NoPressed;
    s.PBLinuxHeight = 25;
    s.PBStandardHeight = 20;
    s.ProgBarLinuxHeight = 28;
    s.ProgBarStandardHeight = 20;
    s.PBHeight = s.PBStandardHeight;
    s.ProgBarHeight = s.ProgBarStandardHeight;

    runRoutine(LanguageRoutine::SharedWindows);
    for (LanguageRoutine routine : variant.routines)
        runRoutine(routine);
}

void ShowTools(bool show) { Q_UNUSED(show); }

} // namespace SabirBasic
