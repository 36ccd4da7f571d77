// The class-list program's texts in English, French and German: its module's
// messages, titles and prompts, its menu items, the texts its main window,
// toolbar and preferences dialog apply, and the labels, captions and titles
// of its list dialogs.
#include "classlist/SetListLangage.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/NewCSV.h"
#include "classlist/NewItemDlg.h"
#include "classlist/NewListDlg.h"
#include "classlist/PrefsDlg.h"
#include "classlist/RenameListDlg.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "services/SparkleModule.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace classlist {

namespace AListModule {

namespace {

// Each row pairs a key, the State member it fills, and that member's text in English, French and
// German, in that order. ApplyTexts receives these rows together with the language and the
// overrides, and it writes into state() through the member pointer. Listbox1InitialValue holds
// four tab-separated column headings in each language. The results-file warnings come as two rows,
// one for a single file and one for several. Each carries a %1, so every language keeps the
// singular and plural wording its own grammar needs. TextRows exposes these same rows.
const TextRow<State> kTexts[] = {
    {"AListModule.StrError", &State::StrError, {"Error", "Erreur", "Fehler"}},
    {"AListModule.StrForfile",
     &State::StrForfile,
     {"File requesting a password : ", "Fichier demandant un mot de passe : ", "Datei Passwort:"}},
    {"AListModule.StrSaveLocation",
     &State::StrSaveLocation,
     {"Choose where to save of your list", "Choisissez où sauvegarder votre liste",
      "Wählen Sie in Ihrer Liste speichern"}},
    {"AListModule.StrSaveAction", &State::StrSaveAction, {"Saving", "Sauvegarde", "Backup"}},
    {"AListModule.StrSaveCVS",
     &State::StrSaveCVS,
     {"Choose where to save of your CVS list", "Choisissez où sauvegarder votre liste CVS",
      "Wählen Sie, wo Ihre Sicherung CVS"}},
    {"AListModule.StrInitFileName", &State::StrInitFileName, {"Untitled", "Sans_Titre", "Ohne_Titel"}},
    {"AListModule.StrWrongFileFormat",
     &State::StrWrongFileFormat,
     {"Wrong file format.", "Fichier de format incorrect.", "Datei-Format nicht korrekt."}},
    {"AListModule.NewListDlgTitle",
     &State::NewListDlgTitle,
     {"New list creation", "Création d'une nouvelle liste", "Neue Liste"}},
    {"AListModule.RenameListDlgTitle",
     &State::RenameListDlgTitle,
     {"Rename List", "Renommer la Liste", "Umbenennen der Liste"}},
    {"AListModule.StrNoEmptyNames",
     &State::StrNoEmptyNames,
     {"All fields should be filled.", "Tous les champs doivent être remplis.",
      "Alle Felder müssen ausgefüllt werden."}},
    {"AListModule.StrNewItem", &State::StrNewItem, {"New item", "Nouvel item", "Neuer Eintrag"}},
    {"AListModule.StrChangeItem", &State::StrChangeItem, {"Change item", "Modifie l'item", "Ändert die item"}},
    {"AListModule.StrLine", &State::StrLine, {"Lines", "Lignes", "Zeilen"}},
    {"AListModule.StrNumberOfItem", &State::StrNumberOfItem, {"Number of item: ", "Nombre d'items: ", "Anzahl: "}},
    {"AListModule.StrChange0", &State::StrChange0, {"Change item", "Changer l'item", "Ändern element"}},
    {"AListModule.StrSwap0", &State::StrSwap0, {"Swap item", "Permuter l'item", "Permutt element"}},
    {"AListModule.StrSwap1",
     &State::StrSwap1,
     {"Swap selected item", "Permuter l'item sélectionné", "Permutt Element ausgewählt"}},
    {"AListModule.StrSwapN",
     &State::StrSwapN,
     {"Swap selected items", "Permuter les items sélectionnés", "Permutt Elemente ausgewählt"}},
    {"AListModule.StrDelete0", &State::StrDelete0, {"Delete item", "Effacer l'item", "Löschen element"}},
    {"AListModule.StrDelete1",
     &State::StrDelete1,
     {"Delete selected item", "Effacer l'item sélectionné", "Löschen der ausgewählten Element"}},
    {"AListModule.StrDeleteN",
     &State::StrDeleteN,
     {"Delete selected items", "Effacer les items sélectionnés", "Ausgewählte Elemente löschen"}},
    {"AListModule.StrErasePsw0",
     &State::StrErasePsw0,
     {"Erase item password", "Effacer le mot de passe de l'item", "Löschen Sie das Kennwort für das Element"}},
    {"AListModule.StrErasePsw1",
     &State::StrErasePsw1,
     {"Erase selected item password", "Effacer le mot de passe de l'item sélectionné",
      "Löschen Sie das Kennwort für den ausgewählt Element"}},
    {"AListModule.StrErasePswN",
     &State::StrErasePswN,
     {"Erase selected items password", "Effacer le mot de passe des item sélectionnés",
      "Löschen das Kennwort für die ausgewählten Elemente "}},
    {"AListModule.StrSelectAll", &State::StrSelectAll, {"Select all", "Tout sélectionner", "Alles auswählen"}},
    {"AListModule.StrDeselectAll",
     &State::StrDeselectAll,
     {"Deselect all", "Tout déselectionner", "Alle deaktivieren"}},
    {"AListModule.StrShowPsw",
     &State::StrShowPsw,
     {"Show the student's password.", "Montrer le mot de passe de l'élève.", "Zeige das Kennwort für die Schüler."}},
    {"AListModule.StrNoPassWord",
     &State::StrNoPassWord,
     {"This student has no password", "Cet étudiant n'a pas de mot de passe", "Dieser Student hat kein Passwort"}},
    {"AListModule.StrPassWordIs", &State::StrPassWordIs, {"Password: ", "Mot de passe: ", "Passwort:"}},
    {"MW.STListNameStr", &State::STListNameStrText, {"List Name:", "Nom de la liste:", "Name der Liste:"}},
    {"MW.STListName.HelpTag",
     &State::STListNameHelpTag,
     {"Clicking on this field allows to change the list name.",
      "En cliquant sur ce champ vous pouvez modifier le nom de la liste.",
      "Wenn Sie auf dieses Feld können Sie den Namen der Liste."}},
    {"MW.Listbox1.InitialValue",
     &State::Listbox1InitialValue,
     {"S\tName\tFirstName\tPsw", "S\tNom\tPrénom\tPsw", "S\tName\tVorname\tPSW"}},
    {"AListModule.StrPublicHelpTag",
     &State::StrPublicHelpTag,
     {"Make the List private (crypted)", "Rendre la liste privée (chiffrée)",
      "Machen die Liste privaten (verschlüsselt)"}},
    {"AListModule.StrPrivateHelpTag",
     &State::StrPrivateHelpTag,
     {"Make the List public", "Rendre la liste publique", "Machen die Liste öffentlich"}},
    {"ListToolBar.NewListItem.HelpTag",
     &State::NewListItemHelpTag,
     {"Create a new List", "Crée une nouvelle Liste", "Eine Neue Liste machen"}},
    {"ListToolBar.OpenListItem.HelpTag",
     &State::OpenListItemHelpTag,
     {"Open a List", "Ouvrir une liste", "Öffnen a List"}},
    {"ListToolBar.MergeListItem.HelpTag",
     &State::MergeListItemHelpTag,
     {"Merge a List", "Fusionner avec une liste", "Seriendruck mit einer Liste"}},
    {"ListToolBar.AddItem.HelpTag",
     &State::AddItemHelpTag,
     {"Add a new entry", "Ajouter un élément à la liste", "Hinzufügen Einen Eintrag in der Liste"}},
    {"ListToolBar.SaveListItem.HelpTag",
     &State::SaveListItemHelpTag,
     {"Save the list", "Enregistrer la liste", "Speichern die Liste"}},
    {"ListToolBar.SaveAsListItem.HelpTag",
     &State::SaveAsListItemHelpTag,
     {"Save the list with a new name", "Enregistrer la liste sous un nouveau nom",
      "Speichern der Liste unter einem neuen Namen"}},
    {"ListToolBar.FindReplaceTool.HelpTag",
     &State::FindReplaceToolHelpTag,
     {"Find/Replace a string in the list", "Trouver/Remplacer une chaîne dans la liste",
      "Finden/Ersetzen einer Zeichenfolge in der Liste"}},
    {"ListToolBar.ExcelImportItem.HelpTag",
     &State::ExcelImportItemHelpTag,
     {"Import a CSV file", "Importer un fichier CSV", "Importieren einer CSV-Datei"}},
    {"ListToolBar.ExcelExportItem.HelpTag",
     &State::ExcelExportItemHelpTag,
     {"Export a CSV file", "Exporter un fichier CSV", "CSV-Datei exportieren"}},
    {"ListToolBar.PrintItem.HelpTag",
     &State::PrintItemHelpTag,
     {"Print the list", "Imprimer la liste", "Liste drucken"}},
    {"PrefsDlg.CBFormatName", &State::CBFormatNameCaption, {"Format names", "Noms formatés", "Name formatiert"}},
    {"AListModule.StrClassRoomInitName", &State::StrClassRoomInitName, {"Room 121", "CM1a", "MS1a"}},
    {"AListModule.StrInitGrade", &State::StrInitGrade, {"Fourth Grade", "CM1", "Vierte Klasse"}},
    {"AListModule.StrSchoolInitName",
     &State::StrSchoolInitName,
     {"Riverside School", "École Jean Moulin", "Schule Am Lindenhof "}},
    {"AListModule.StrUnstorableLetters",
     &State::StrUnstorableLetters,
     {"A class list cannot store these letters: ", "Une liste de classe ne peut pas enregistrer ces lettres : ",
      "Eine Klassenliste kann diese Buchstaben nicht speichern: "}},
    {"AListModule.StrUnstorableNames",
     &State::StrUnstorableNames,
     {"The file is not imported: a class list cannot store a letter of these names.",
      "Le fichier n'est pas importé : une liste de classe ne peut pas enregistrer une lettre de ces noms.",
      "Die Datei wird nicht importiert: eine Klassenliste kann einen Buchstaben dieser Namen nicht speichern."}},
    {"AListModule.StrChangedOnDisk",
     &State::StrChangedOnDisk,
     {"Another program changed or removed this class list file since you opened or saved it.",
      "Un autre programme a modifié ou supprimé ce fichier de liste depuis que vous l'avez ouvert ou enregistré.",
      "Ein anderes Programm hat diese Listendatei geändert oder gelöscht, seit Sie sie geöffnet oder gespeichert "
      "haben."}},
    {"AListModule.StrChangedOnDiskChoice",
     &State::StrChangedOnDiskChoice,
     {"Keep the file on disk and do not save, or replace it with the open list?",
      "Garder le fichier sur le disque sans enregistrer, ou le remplacer par la liste ouverte ?",
      "Die Datei auf der Festplatte behalten und nicht speichern, oder sie durch die offene Liste ersetzen?"}},
    {"AListModule.StrReplaceFile", &State::StrReplaceFile, {"Replace", "Remplacer", "Ersetzen"}},
    {"AListModule.StrKeepFile", &State::StrKeepFile, {"Keep the file", "Garder le fichier", "Datei behalten"}},
    {"AListModule.StrDiskDamaged",
     &State::StrDiskDamaged,
     {"The file is damaged now: no program can open it. Replace it to write the open list there whole again.",
      "Le fichier est maintenant endommagé : aucun programme ne peut l'ouvrir. Remplacez-le pour y écrire de "
      "nouveau la liste ouverte en entier.",
      "Die Datei ist jetzt beschädigt: Kein Programm kann sie öffnen. Ersetzen Sie sie, um die offene Liste wieder "
      "vollständig hineinzuschreiben."}},
    {"AListModule.StrDiskTooLarge",
     &State::StrDiskTooLarge,
     {"The file is now far too large to be a class list: no program opens it. Replace it to write the open list "
      "there whole again.",
      "Le fichier est maintenant bien trop gros pour être une liste : aucun programme ne l'ouvre. Remplacez-le pour "
      "y écrire de nouveau la liste ouverte en entier.",
      "Die Datei ist jetzt viel zu groß für eine Schülerliste: Kein Programm öffnet sie. Ersetzen Sie sie, um die "
      "offene Liste wieder vollständig hineinzuschreiben."}},
    {"AListModule.StrDiskSpecial",
     &State::StrDiskSpecial,
     {"A named pipe or another special file now stands in place of the file: no program opens it as a list. "
      "Replace it to write the open list there as a file again.",
      "Un tube nommé ou un autre fichier spécial a maintenant pris la place du fichier : aucun programme ne l'ouvre "
      "comme une liste. Remplacez-le pour y écrire de nouveau la liste ouverte dans un fichier.",
      "An der Stelle der Datei liegt jetzt eine benannte Pipe oder eine andere Spezialdatei: Kein Programm öffnet "
      "sie als Liste. Ersetzen Sie sie, um die offene Liste wieder als Datei dorthin zu schreiben."}},
    {"AListModule.StrDiskPrivacy",
     &State::StrDiskPrivacy,
     {"The list was made public or private.", "La liste a été rendue publique ou privée.",
      "Die Liste wurde öffentlich oder privat gemacht."}},
    {"AListModule.StrDiskAdded",
     &State::StrDiskAdded,
     {"Pupils added: ", "Élèves ajoutés : ", "Hinzugefügte Schüler: "}},
    {"AListModule.StrDiskRemoved",
     &State::StrDiskRemoved,
     {"Pupils removed: ", "Élèves supprimés : ", "Entfernte Schüler: "}},
    {"AListModule.StrDiskRenamed",
     &State::StrDiskRenamed,
     {"Pupils renamed: ", "Élèves renommés : ", "Umbenannte Schüler: "}},
    {"AListModule.StrDiskPasswords",
     &State::StrDiskPasswords,
     {"Pupil passwords changed: ", "Mots de passe d'élèves modifiés : ", "Geänderte Schülerpasswörter: "}},
    {"AListModule.StrDiskPasswordsLost",
     &State::StrDiskPasswordsLost,
     {"Pupils whose new password would be lost by replacing the file: ",
      "Élèves dont le nouveau mot de passe serait perdu si le fichier était remplacé : ",
      "Schüler, deren neues Passwort beim Ersetzen der Datei verloren ginge: "}},
    {"AListModule.StrDiskNamesakesLost",
     &State::StrDiskNamesakesLost,
     {"Pupils of the same name whose new password would be lost by replacing the file, as it cannot be told "
      "which of them chose it: ",
      "Élèves de même nom dont le nouveau mot de passe serait perdu si le fichier était remplacé, faute de "
      "savoir lequel d'entre eux l'a choisi : ",
      "Gleichnamige Schüler, deren neues Passwort beim Ersetzen der Datei verloren ginge, weil sich nicht "
      "feststellen lässt, wer von ihnen es gewählt hat: "}},
    {"AListModule.StrListBusy",
     &State::StrListBusy,
     {"Another program is writing a class list file of this folder: the list is not saved. Save it again in a "
      "moment.",
      "Un autre programme écrit un fichier de liste de ce dossier : la liste n'est pas enregistrée. Enregistrez-la "
      "de nouveau dans un instant.",
      "Ein anderes Programm schreibt gerade eine Listendatei dieses Ordners: die Liste wurde nicht gespeichert. "
      "Speichern Sie sie gleich noch einmal."}},
    {"AListModule.StrOneResultUnderPassword",
     &State::StrOneResultUnderPassword,
     {"The folder of this class list holds %1 results file enciphered under the list password: after the "
      "change, the statistics program will pass it over until this password is typed for it. Write the "
      "password down first.",
      "Le dossier de cette liste contient %1 fichier de résultats chiffré avec le mot de passe de la "
      "liste : après le changement, le programme de statistiques le laissera de côté tant que vous "
      "n'aurez pas tapé ce mot de passe pour l'afficher. Notez d'abord ce mot de passe.",
      "Der Ordner dieser Liste enthält %1 Ergebnisdatei, die mit dem Passwort der Liste verschlüsselt "
      "ist: Nach der Änderung übergeht das Statistikprogramm sie, bis Sie dieses Passwort für sie "
      "eingeben. Notieren Sie das Passwort vorher."}},
    {"AListModule.StrResultsUnderPassword",
     &State::StrResultsUnderPassword,
     {"The folder of this class list holds %1 results files enciphered under the list password: after the "
      "change, the statistics program will pass them over until this password is typed for them. Write "
      "the password down first.",
      "Le dossier de cette liste contient %1 fichiers de résultats chiffrés avec le mot de passe de la "
      "liste : après le changement, le programme de statistiques les laissera de côté tant que vous "
      "n'aurez pas tapé ce mot de passe pour les afficher. Notez d'abord ce mot de passe.",
      "Der Ordner dieser Liste enthält %1 Ergebnisdateien, die mit dem Passwort der Liste verschlüsselt "
      "sind: Nach der Änderung übergeht das Statistikprogramm sie, bis Sie dieses Passwort für sie "
      "eingeben. Notieren Sie das Passwort vorher."}},
    {"AListModule.StrResultsChoice",
     &State::StrResultsChoice,
     {"Change the list's password or privacy all the same?",
      "Changer quand même le mot de passe ou la confidentialité de la liste ?",
      "Passwort oder Vertraulichkeit der Liste trotzdem ändern?"}},
    {"AListModule.StrGoOn", &State::StrGoOn, {"Change", "Changer", "Ändern"}},
    {"AListModule.StrPublic", &State::StrPublic, {"", "", ""}},
    {"AListModule.StrPrivate", &State::StrPrivate, {"", "", ""}},
};

// The list dialogs are made when first shown: what the language sets on them
// waits for them (OneWindow::Set), each control under its own key.

// The text of a control of a dialog, the one window of its class.
template <class Dialog, auto control>
void SetText(const QString& text)
{
    // Only the address of this static is used as the key. A function template's static is distinct
    // for each instantiation, so each dialog-and-control pair gets its own key and no other pair
    // shares it. Calling SetText again for the same control, as every run of SetListLangage does,
    // hands Set that same key again.
    static const char key = 0;
    // The text is captured by value, so the closure keeps its own copy after the caller's string
    // is gone. dlg.*control picks the widget member of that dialog. For example, SetText<NewCSV,
    // &NewCSV::STSkip> sets the STSkip label of the one NewCSV window.
    Dialog::Set(&key, [text](Dialog& dlg) { (dlg.*control)->setText(text); });
}

// A find-and-replace button: its caption, then the key that presses it.
template <auto button>
void SetButton(const QString& text)
{
    // This key belongs to SetButton's own instantiation for each button. It is therefore never
    // shared with a key of SetText, even for controls of the same dialog, such as PBClose, which
    // goes through SetText.
    static const char key = 0;
    // The caption goes through the dialog's SetButtonText rather than a plain setText. Only the
    // three search buttons of the table take this path.
    FindReplaceDlg::Set(&key, [text](FindReplaceDlg& dlg) { dlg.SetButtonText(dlg.*button, text); });
}

// Used in two ways. Through the kControls table, FindReplaceDlg and NewCSV take their titles from
// their rows. Called directly from SetListLangage, NewItemDlg takes its title from
// state().StrNewItem.
template <class Dialog>
void SetTitle(const QString& text)
{
    // There is one title key per dialog class, separate from the keys of that dialog's controls.
    static const char key = 0;
    Dialog::Set(&key, [text](Dialog& dlg) { dlg.setWindowTitle(text); });
}

// A row of the dialog-control table: the key and three texts that LocalizedText chooses among,
// plus the function that stores the chosen text for its dialog.
struct ControlText {
    const char* key;
    // Every entry of kControls uses an instantiation of SetText, SetButton or SetTitle here. That
    // instantiation fixes the dialog and the control, so the loop in SetListLangage needs no code
    // for any particular control.
    void (*apply)(const QString& text);
    LangageTexts texts;
};

// Covers the labels, titles and buttons of the new-list, new-item, find-and-replace, CSV-import
// and rename dialogs. The OK and Cancel captions and the preferences check boxes are not rows
// here. SetListLangage sets them separately, from the shared texts, from State or from
// SparkleModule.
const ControlText kControls[] = {
    {"NewListDlg.STListName",
     &SetText<NewListDlg, &NewListDlg::STListName>,
     {"New List Name:", "Nom de la nouvelle liste", "Name der neuen Liste"}},
    {"NewListDlg.STSchool", &SetText<NewListDlg, &NewListDlg::STSchool>, {"School", "École", "Schule"}},
    {"NewListDlg.STClassRoom", &SetText<NewListDlg, &NewListDlg::STClassRoom>, {"Class room", "Classe", "Klasse"}},
    {"NewListDlg.STYear", &SetText<NewListDlg, &NewListDlg::STYear>, {"Year", "Année", "Jahr"}},
    {"NewListDlg.STGrade", &SetText<NewListDlg, &NewListDlg::STGrade>, {"Grade", "Niveau", "Level"}},
    {"NewListDlg.STUsedByPrg",
     &SetText<NewListDlg, &NewListDlg::STUsedByPrg>,
     {"Used by application", "Utilisée par le programme", "Wird im Rahmen des Programms"}},
    {"NewListDlg.CBCrypted",
     &SetText<NewListDlg, &NewListDlg::CBCrypted>,
     {"Crypted list", "Liste chiffrée", "Liste verschlüsselt"}},
    {"NewItemDlg.STName", &SetText<NewItemDlg, &NewItemDlg::STName>, {"Name:", "Nom:", "Name:"}},
    {"NewItemDlg.STFirstName", &SetText<NewItemDlg, &NewItemDlg::STFirstName>, {"First name:", "Prénom:", "Vorname"}},
    {"FindReplaceDlg.Title", &SetTitle<FindReplaceDlg>, {"Search/Replace", "Chercher/Remplacer", "Suchen / Ersetzen"}},
    {"FindReplaceDlg.STStringToFind",
     &SetText<FindReplaceDlg, &FindReplaceDlg::STStringToFind>,
     {"String to find", "Chaîne à trouver", "Mehr zu"}},
    {"FindReplaceDlg.STReplaceByString",
     &SetText<FindReplaceDlg, &FindReplaceDlg::STReplaceByString>,
     {"Replace by string", "Remplacer par", "Ersetzen durch"}},
    {"FindReplaceDlg.RBField1",
     &SetText<FindReplaceDlg, &FindReplaceDlg::RBField1>,
     {"Column 1", "Colonne 1", "Spalte 1"}},
    {"FindReplaceDlg.RBField2",
     &SetText<FindReplaceDlg, &FindReplaceDlg::RBField2>,
     {"Column 2", "Colonne 2", "Spalte 2"}},
    {"FindReplaceDlg.RBFieldAll",
     &SetText<FindReplaceDlg, &FindReplaceDlg::RBFieldAll>,
     {"All Columns", "Toutes les colonnes", "Alle Spalten"}},
    {"FindReplaceDlg.PBSearchNext",
     &SetButton<&FindReplaceDlg::PBSearchNext>,
     {"Search next", "Chercher suivant", "Suche nach"}},
    {"FindReplaceDlg.PBSearchAndReplace",
     &SetButton<&FindReplaceDlg::PBSearchAndReplace>,
     {"Search next and replace", "Chercher suivant et remplacer", "Suchen und Ersetzen nach"}},
    {"FindReplaceDlg.PBReplaceAll",
     &SetButton<&FindReplaceDlg::PBReplaceAll>,
     {"Replace All", "Tout remplacer", "Alle ersetzen"}},
    {"FindReplaceDlg.PBClose", &SetText<FindReplaceDlg, &FindReplaceDlg::PBClose>, {"Close", "Fermer", "Schließen"}},
    {"NewCSV.Title",
     &SetTitle<NewCSV>,
     {"Import a CSV file", "Importation d'un fichier CSV", "Importieren einer CSV-Datei"}},
    {"NewCSV.STSkip", &SetText<NewCSV, &NewCSV::STSkip>, {"Skip", "Passer", "Weiter"}},
    {"RenameListDlg.STOldName",
     &SetText<RenameListDlg, &RenameListDlg::STOldName>,
     {"Actual name:", "Nom actuel:", "Derzeitige"}},
    {"RenameListDlg.STOldNickName",
     &SetText<RenameListDlg, &RenameListDlg::STOldNickName>,
     {"Actual nickname", "Surnom actuel", "Spitzname aktuell"}},
    {"RenameListDlg.STNewName",
     &SetText<RenameListDlg, &RenameListDlg::STNewName>,
     {"New name:", "Nouveau nom:", "Neuer Name:"}},
    {"RenameListDlg.STNewNickName",
     &SetText<RenameListDlg, &RenameListDlg::STNewNickName>,
     {"New nickname", "Nouveau surnom", "Neue Namen"}},
};

// The OK and Cancel captions of a dialog, which follow the shared texts.
template <class Dialog>
void SetOkCancel()
{
    // There is one key per dialog class, for its pair of OK and Cancel captions.
    static const char key = 0;
    // The captions are copied from SabirBasic's shared texts when SetListLangage calls this, not
    // when the dialog is made. Each dialog passed here needs both PBOk and PBCancel members, or
    // the instantiation does not compile.
    Dialog::Set(&key, [ok = SabirBasic::state().StrOk, cancel = SabirBasic::state().StrCancel](Dialog& dlg) {
        dlg.PBOk->setText(ok);
        dlg.PBCancel->setText(cancel);
    });
}

} // namespace

// The language-dependent part runs only for a known language. It fills the module texts first,
// then the table controls, then the format-names caption, which is taken from those module texts.
// The update check box, the OK and Cancel captions, the new-item title and the window texts are
// set whatever the language.
void SetListLangage()
{
    // The find dialog alone is made at once: making it puts the search back
    // to the list's start.
    FindReplaceDlg::Instance();
    // The language is read once, so the module texts and the dialog controls are taken from the
    // same language even if the setting changes later.
    const int lang = SabirBasic::state().Langage;
    // With an unknown language, neither the State texts nor any table control is touched, so they
    // keep whatever they held before. The steps after this block still run. For example,
    // NewItemDlg then takes its title from the earlier StrNewItem.
    if (IsKnownLangage(lang)) {
        // The overrides are fetched once and passed both to ApplyTexts and to every LocalizedText
        // call of the loop.
        const std::span<const TextOverride> overrides = SabirBasic::Overrides();
        ApplyTexts<State>(state(), kTexts, lang, overrides);
        // For each row, LocalizedText chooses from the row's key, texts, language and overrides,
        // and the row's apply function stores the result for its dialog.
        for (const ControlText& row : kControls)
            row.apply(LocalizedText(row.key, row.texts, lang, overrides));
        // This has to follow ApplyTexts. The caption comes from the PrefsDlg.CBFormatName row,
        // which ApplyTexts has just written into CBFormatNameCaption.
        SetText<PrefsDlg, &PrefsDlg::CBFormatName>(state().CBFormatNameCaption);
    }
    // The update texts ran first and named the update check box.
    SetText<PrefsDlg, &PrefsDlg::CBUpdAtStart>(SparkleModule::state().CBUpdAtStartCaption);
    // The OK and Cancel captions follow the shared texts for every language, so they are set
    // outside the known-language block. FindReplaceDlg is not among these dialogs, because its
    // closing button is PBClose, set from its table row.
    SetOkCancel<NewListDlg>();
    SetOkCancel<NewItemDlg>();
    // The new-item dialog's title is the StrNewItem text of State, not a row of kControls.
    SetTitle<NewItemDlg>(state().StrNewItem);
    SetOkCancel<NewCSV>();
    SetOkCancel<RenameListDlg>();
    SetOkCancel<PrefsDlg>();
    // Runs last, once the State texts for the main window are in place.
    App::SetWindowLangage();
}

// The span covers the whole kTexts array, so a row added to the table is included without any
// other change.
std::span<const TextRow<State>> TextRows() { return kTexts; }

} // namespace AListModule

} // namespace classlist
