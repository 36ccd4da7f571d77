/*
 * Holds this program's texts in three languages and bundles them into the language variant handed
 * to SabirBasic. The menu captions, the per-field strings and the overrides are separate tables
 * with internal linkage. Variant joins them with the program name and a list of language routines,
 * and is the only thing exported.
 */
#include "classlist/ListTexts.h"

#include "classlist/MenuItems.h"

namespace classlist {

namespace ListTexts {

namespace {

using SabirBasic::State;

// The captions of the program's own menu items.
const SabirBasic::MenuCaptionRow kMenus[] = {
    {MenuItems::MenuNewList, {"New List", "Nouvelle liste", "Neue Liste"}},
    {MenuItems::MenuAddItem, {"Add Item", "Ajouter un Item", "Element hinzufügen"}},
    {MenuItems::MenuOpenList, {"Open List", "Ouvrir une Liste", "Öffnen einer Liste"}},
    {MenuItems::MenuSaveList, {"Save List", "Enregistrer la Liste", "Speichern der Liste"}},
    {MenuItems::MenuSaveAsItem, {"Save List As...", "Enregistrer la liste sous...", "Liste speichern unter ..."}},
    {MenuItems::MenuPrintItem, {"Print", "Imprimer", "Drucken"}},
    {MenuItems::MenuSearchNext, {"Find", "Chercher", "Suchen"}},
    {MenuItems::MenuSearchAndReplace,
     {"Find next and replace", "Chercher Suivant et Remplace", "Vorwärts Suchen und Ersetzen"}},
    {MenuItems::MenuReplaceAll, {"Replace All", "Tout Remplacer", "Alle Ersetzen"}},
    {MenuItems::EditSelectAll, {"Select All", "Tout Sélectionner", "Alles auswählen"}},
    {MenuItems::MenuDeselectAll, {"Deselect All", "Tout Déselectionner", "Alles deselektieren"}},
    {MenuItems::MenuChangePsw, {"Change Password", "Changer de Mot de Passe", "Passwort ändern"}},
    {MenuItems::MenuRenameListItem, {"Rename List", "Renommer la Liste", "Umbenennen der Liste"}},
    {MenuItems::MenuOpenRecent, {"Open recents(s)...", "Ouvrir récents(s)...", "Neueste Öffnen..."}},
};

// Each row gives a key string, the SabirBasic::State field that receives the text, and the three
// translations in the same order as kMenus. The key and the member pointer must name the same
// field, since nothing here checks that they match.
const TextRow<State> kTexts[] = {
    {"SabirBasic.AboutStr",
     &State::AboutStr,
     {"     Orvantelline is a utility to create a list of students to use the program Quimbalestradon in "
      "assessment mode.\n     Type F1 for access\nto the help file.\n     Modificaion date: January 30 2012\n"
      "     Creation date     : April 7 2009",
      "     Orvantelline est un utilitaire permettant de créer une liste d'élèves pour utiliser le programme "
      "Quimbalestradon en mode évaluation.\n     Tapez F1 fpour accéder\nau fichier d'aide.\n"
      "     Date de modification: 30 janvier 2012\n     Date de création       : 7 avril 2009",
      "   Orvantelline ist ein Programm zur Erstellung einer Liste von Schülern für das Programm Quimbalestradon "
      "in der Bewertung Mode.\nGeben Sie F1 für Zugriff\nin der Hilfe.\n\nDatum der Änderung: 30. Januar 2012\n"
      "Erstellt: 7. April 2009"}},
    {"SabirBasic.StrYes", &State::StrYes, {"Yes", "Oui", "Ja"}},
    {"SabirBasic.StrNo", &State::StrNo, {"No", "Non", "Nein"}},
    {"SabirBasic.StrAbort", &State::StrAbort, {"Abort", "Abandonner", "Abbrechen"}},
    {"SabirBasic.StrRetry", &State::StrRetry, {"Retry", "Réessayer", "Wiederholen"}},
    {"SabirBasic.StrIgnore", &State::StrIgnore, {"Ignore", "Ignorer", "Ignorieren"}},
    {"SabirBasic.StrEditNumMax",
     &State::StrEditNumMax,
     {"This value should be less than ", "Cette valeur doit être inférieure à ", "Dieser Wert muss mindestens"}},
    {"SabirBasic.StrEditNumMin",
     &State::StrEditNumMin,
     {"This value should be greater than ", "Cette valeur doit être supérieure à ", "Dieser Wert muss höher als"}},
    {"SabirBasic.StrSave", &State::StrSave, {"Save", "Enregistrer", "Speichern"}},
    {"SabirBasic.StrNoSave", &State::StrNoSave, {"Don’t Save", "Ne pas enregistrer", "Nicht speichern"}},
    {"SabirBasic.StrNoSaveWarning",
     &State::StrNoSaveWarning,
     {"If you don't save, your changes will be lost.", "Si vous n'enregistrez pas, vos modifications seront perdues.",
      "Wenn Sie nicht speichern, gehen Ihre Änderungen verloren."}},
};

// Each row names a text, by menu item or by a module-qualified key, and carries a number and a
// replacement string. Every row here carries 2 and a German text. Some keys belong to other
// modules' texts, such as CryptModule and PswDlg, not to kTexts.
const TextOverride kOverrides[] = {
    {MenuItems::FichierMenu, 2, "& Datei"},
    {MenuItems::AideHelp, 2, "Hilfe %1..."},
    {"CryptModule.StrWarningForPublic", 2,
     "Die Datei wird verschlüsselt, das Sie wirklich wollen, öffentlich zugänglich zu machen?"},
    {"CryptModule.StrBadPsw", 2, "Das Passwort ist falsch. Ein anderer Versuch?"},
    {"PswDlg.STPswConfirm", 2, "Bestätigen ihr Passwort"},
};

} // namespace

// Builds the variant on the first call as a function-local static and returns the same object
// afterwards. The reference stays valid for the whole run, and the tables it holds are the static
// arrays above.
const SabirBasic::LanguageVariant& Variant()
{
    using R = SabirBasic::LanguageRoutine;
    // The last list names which SabirBasic language routines this program takes part in.
    static const SabirBasic::LanguageVariant variant{
        "Orvantelline", kMenus, kTexts, kOverrides, {R::Update, R::Program, R::Crypt, R::Recents, R::PswDlg}};
    return variant;
}

} // namespace ListTexts

} // namespace classlist
