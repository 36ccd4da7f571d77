/*
 * Holds the exercise program's texts in three languages and spreads them over the module state,
 * the main window and the dialogs. Each table row names a key, the State member it fills and its
 * English, French and German texts. SetLangageQuimbal fills State through ApplyTexts for a known
 * language, then sets the main window's widgets at once and hands each dialog a setter holding
 * copies of its texts. SetProgramLangage first sets what the shared state decides (menu bar
 * captions, the settings dialog's buttons and language label) and ends by calling
 * SetLangageQuimbal, which reads that label.
 */
#include "exercise/SetLangageQuimbal.h"

#include "core/ResultsFile.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "exercise/BilanDlg.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/PrefsDlg.h"
#include "exercise/QuimbalModule.h"
#include "widgets/ProgramMenuBar.h"

#include <array>

namespace exercise {

namespace QuimbalModule {

namespace {

// Help tags of two lines hold the line end between their two texts.
const TextRow<State> kTexts[] = {
    {"QuimbalModule.StrError", &State::StrError, {"Error", "Erreur", "Fehler"}},
    {"QuimbalModule.StrForfile",
     &State::StrForfile,
     {"File requesting a password : ", "Fichier demandant un mot de passe : ", "Datei Passwort:"}},
    {"MW.STNbrOps", &State::STNbrOps, {"Number of operations:", "Nombre d'opérations:", "Anzahl der Operations:"}},
    {"MW.STAverage", &State::STAverage, {"Average:", "Moyenne:", "Durchschnitt:"}},
    {"MW.GBHardness", &State::GBHardness, {"Difficulty", "Difficulté", "Schwierigkeit"}},
    {"MW.RBBasse", &State::RBBasse, ResultsFile::kLevelCaptions[0]},
    {"MW.RBMoyenne", &State::RBMoyenne, ResultsFile::kLevelCaptions[1]},
    {"MW.RBElevee", &State::RBElevee, ResultsFile::kLevelCaptions[2]},
    {"BilanDlg.Title", &State::BilanDlgTitle, {"Summary", "Bilan", "Bilanz"}},
    {"QuimbalModule.STBilanText1", &State::STBilanText1, {"After ", "Après ", "Nach "}},
    {"QuimbalModule.STBilanText2",
     &State::STBilanText2,
     {" operations, your average is :", " operations, ta moyenne est de :", " Operations ta Durchschnitt ist:"}},
    {"QuimbalModule.STBilanText2s",
     &State::STBilanText2s,
     {" operations, your average is :", " operations, ta moyenne est de :", " Operations, ta Durchschnitt ist:"}},
    {"QuimbalModule.PBEntrainemenText1",
     &State::PBEntrainemenText1,
     {"Training Mode ", "Mode Entrainement", "Mode Training"}},
    {"QuimbalModule.PBEntrainemenText2",
     &State::PBEntrainemenText2,
     {"Evaluation Mode", "Mode Évaluation", "Mode Bewertung"}},
    {"QuimbalModule.EFAppreciationText1", &State::EFAppreciationText1, {"Congratulations !", "Bravo !", "Bravo!"}},
    {"QuimbalModule.EFAppreciationText2",
     &State::EFAppreciationText2,
     {" was the good answer !", " était la bonne réponse !", "war die richtige Antwort!"}},
    {"QuimbalModule.StrAppreciation",
     &State::StrAppreciation,
     {"Mistake. Try again ?", "Erreur. Veux-tu réessayer ?", "Fehler. Möchtest du es erneut versuchen?"}},
    {"MW.PBStartExec", &State::PBStartExec, {"New operation", "Nouvelle opération", "Neue"}},
    {"MW.PBStartVerif", &State::PBStartVerif, {"Click to check", "Cliquer pour vérifier", "Klicken, um zu überprüfen"}},
    {"MW.PBTryAgain", &State::PBTryAgain, {"Yes", "Oui", "Ja"}},
    {"MW.PBNoTryAgain", &State::PBNoTryAgain, {"No", "Non", "Nein"}},
    {"MW.BBSuivant.HelpTag",
     &State::BBSuivantHelp,
     {"Click this button\nto start an exercice", "Clique sur ce bouton\npour démarrer un exercice",
      "Klicken Sie auf die Schaltfläche\num eine Übung beginnen"}},
    {"MW.BBStop.HelpTag",
     &State::BBStopHelp,
     {"Click this button\nto stop the exercice", "Clique sur ce bouton\npour arrêter l'exercice",
      "Klicken Sie auf die Schaltfläche\n, um die Übung stoppen"}},
    {"MW.PBEntrainement.HelpTag",
     &State::PBEntrainementHelp,
     {"By clicking on this button you can switch between\n training and assessment mode",
      "En cliquant sur ce bouton tu peux passer du mode\n entrainement au mode évaluation",
      "Ein Klick auf dieses Symbol kannst Du zwischen dem Modus\nTrainings-Modus Bewertung"}},
    {"MW.PPLangage.HelpTag",
     &State::PPLangageHelp,
     {"With this menu you can choose the application langage",
      "Avec ce menu tu peux choisir le langage de l'application",
      "Mit diesem Menü kannst du die Sprache der Anwendung"}},
    {"MW.CnvsHelp.HelpTag",
     &State::CnvsHelpHelp,
     {"Clicking on this button allows you to acces to help", "En cliquant sur ce bouton tu accèdes à l'aide",
      "Mit einem Klick auf diese Schaltfläche, du erhält Hilfe"}},
    {"MW.GBHardness.HelpTag",
     &State::GBHardnessHelp,
     {"Before an exercise,\nyou may choose it's difficulty.", "Au début de l'exercice,\non peut changer sa difficulté.",
      "Bevor eine Übung,\nman kann die Schwierigkeit ändern."}},
    {"QuimbalModule.StrWrongFileFormat",
     &State::StrWrongFileFormat,
     {"Wrong file format.", "Fichier de format incorrect.", "Datei-Format falsch."}},
    {"QuimbalModule.StrInitFileName", &State::StrInitFileName, {"Untitled", "Sans_Titre", "Ohne_Titel"}},
    {"GetStudentDlg.Title", &State::GetStudentDlgTitle, {"Student", "Élève", "Schüler"}},
    {"GetStudentDlg.STName", &State::STName, {"Give your name", "Donne ton nom", "Gib deinen Namen"}},
    {"GetStudentDlg.STPrenom", &State::STPrenom, {"and your fitst name", "et ton prénom", "und dein Vorname"}},
    {"QuimbalModule.StrNotFromThisClass",
     &State::StrNotFromThisClass,
     {"You are not a student of this class", "Tu n'est pas un élève de cette classe",
      "Du bist kein Schüler dieser Klasse"}},
    {"QuimbalModule.StrGiveYourID",
     &State::StrGiveYourID,
     {"You must give your name and your firstname", "Tu dois donner ton nom et ton prénom",
      "Du musst deinen Namen und dein Vorname"}},
    {"QuimbalModule.StrSelectAList",
     &State::StrSelectAList,
     {"Select a list of students", "Sélectionner une liste d'élèves", "Wählen Sie eine Liste von Schülern"}},
    {"QuimbalModule.StrSelect", &State::StrSelect, {"Select", "Sélectionner", "Wählen Sie"}},
    {"QuimbalModule.StrNoFolderList",
     &State::StrNoFolderList,
     {"Unable to create folder QuimbalestradonData", "Impossible de créer le dossier QuimbalestradonData",
      "Konnte nicht erstellt werden Ordner QuimbalestradonData"}},
    {"PrefsDlg.STDifficulty",
     &State::STDifficulty,
     {"Difficulties definition", "Définition des difficultés", "Definition der Schwierigkeiten"}},
    {"PrefsDlg.STMaxAddText0", &State::STMaxAddText, {"Max. for Add.", "Max. pour Add.", "Max. für Add."}},
    {"PrefsDlg.STMaxSubText0", &State::STMaxSubText, {"Max. for Sub.", "Max. pour Sous.", "Max. für Sub."}},
    {"PrefsDlg.STMaxMulText0", &State::STMaxMulText, {"Max. for Mul.", "Max. pour Mul.", "Max. für Mul."}},
    {"PrefsDlg.STMaxDivText0", &State::STMaxDivText, {"Max. for Div.", "Max. pour Div.", "Max. für Div."}},
    {"PrefsDlg.STNbrMaxEssais",
     &State::STNbrMaxEssais,
     {"Maximum number of operations per year (> = 5, <= 50)", "Nombre max d'opérations par exercices (>= 5, <=50)",
      "Max. Anzahl von Operations von Übungen (> = 5 <= 50)"}},
    // The update module's caption of the settings dialog's check box.
    {"PrefsDlg.CBUpdAtStart",
     &State::CBUpdAtStart,
     {"Check for updates at start", "Vérifier les mises à jour au démarrage", "Nach Updates beim Start"}},
    {"QuimbalModule.StrPswNotStorable",
     &State::StrPswNotStorable,
     {"This password holds a character that a class list cannot store. Choose another one.",
      "Ce mot de passe contient un caractère qu'une liste d'élèves ne peut pas enregistrer. Choisis-en un autre.",
      "Dieses Passwort enthält ein Zeichen, das eine Schülerliste nicht speichern kann. Wähle ein anderes."}},
    {"QuimbalModule.StrPswReserved",
     &State::StrPswReserved,
     {"\"-\" and a single blank mean \"no password\". Choose another one.",
      "\"-\" et un seul espace veulent dire \"pas de mot de passe\". Choisis-en un autre.",
      "\"-\" und ein einzelnes Leerzeichen bedeuten \"kein Passwort\". Wähle ein anderes."}},
    {"QuimbalModule.StrListNotReadable",
     &State::StrListNotReadable,
     {"The class list can no longer be read with its password: nothing was saved.",
      "La liste d'élèves ne peut plus être lue avec son mot de passe : rien n'a été enregistré.",
      "Die Schülerliste kann mit ihrem Passwort nicht mehr gelesen werden: nichts wurde gespeichert."}},
    {"QuimbalModule.StrNoLongerInList",
     &State::StrNoLongerInList,
     {"You are no longer in the class list: nothing was saved.",
      "Tu n'es plus dans la liste d'élèves : rien n'a été enregistré.",
      "Du bist nicht mehr in der Schülerliste: nichts wurde gespeichert."}},
    {"QuimbalModule.StrPswAlreadyInList",
     &State::StrPswAlreadyInList,
     {"The class list already holds a password for you: it was kept, nothing was saved.",
      "La liste d'élèves contient déjà un mot de passe pour toi : il a été gardé, rien n'a été enregistré.",
      "Die Schülerliste enthält schon ein Passwort für dich: es wurde behalten, nichts wurde gespeichert."}},
    {"QuimbalModule.StrListBusy",
     &State::StrListBusy,
     {"Another program is writing the class list: your password was not saved. Go on with your series; you will "
      "choose your password next time.",
      "Un autre programme écrit la liste d'élèves : ton mot de passe n'a pas été enregistré. Continue ta série ; "
      "tu choisiras ton mot de passe la prochaine fois.",
      "Ein anderes Programm schreibt gerade die Schülerliste: dein Passwort wurde nicht gespeichert. Mach mit "
      "deiner Serie weiter; du wählst dein Passwort beim nächsten Mal."}},
    {"QuimbalModule.StrPswNotSaved",
     &State::StrPswNotSaved,
     {"Your password could not be saved in the class list: tell your teacher. Go on with your series; you will "
      "choose your password next time.",
      "Ton mot de passe n'a pas pu être enregistré dans la liste d'élèves : préviens ton enseignant. Continue ta "
      "série ; tu choisiras ton mot de passe la prochaine fois.",
      "Dein Passwort konnte nicht in der Schülerliste gespeichert werden: sag es deiner Lehrkraft. Mach mit deiner "
      "Serie weiter; du wählst dein Passwort beim nächsten Mal."}},
    // The list's folder lets each account replace only its own files (%1:
    // the folder); the teacher is to be told which, and what to do: only
    // its owner and group may write in it ...
    {"QuimbalModule.StrPswNotSavedSticky",
     &State::StrPswNotSavedSticky,
     {"Your password could not be saved: the folder of the class list, %1, lets each account replace only its own "
      "files (it is sticky), and the class list is not yours. Tell your teacher: the administrator may take the "
      "sticky bit off that folder (chmod -t). Go on with your series; you will choose your password next time.",
      "Ton mot de passe n'a pas pu être enregistré : le dossier de la liste d'élèves, %1, ne laisse chaque compte "
      "remplacer que ses propres fichiers («\u00a0sticky bit\u00a0»), et la liste n'est pas à toi. Préviens ton "
      "enseignant : l'administrateur peut ôter ce bit du dossier (chmod -t). Continue ta série ; tu choisiras ton mot "
      "de passe la prochaine fois.",
      "Dein Passwort konnte nicht gespeichert werden: Im Ordner der Schülerliste, %1, darf jedes Konto nur seine "
      "eigenen Dateien ersetzen (Sticky-Bit), und die Schülerliste gehört nicht dir. Sag es deiner Lehrkraft: Der "
      "Administrator kann das Sticky-Bit des Ordners entfernen (chmod -t). Mach mit deiner Serie weiter; du wählst "
      "dein Passwort beim nächsten Mal."}},
    // ... or others may too, where the bit must stay.
    {"QuimbalModule.StrPswNotSavedStickyOpen",
     &State::StrPswNotSavedStickyOpen,
     {"Your password could not be saved: the folder of the class list, %1, lets each account replace only its own "
      "files (it is sticky), and the class list is not yours. Tell your teacher: the class list belongs in a class "
      "folder set up as the README says, not in a folder other accounts may write in too. Go on with your series; "
      "you will choose your password next time.",
      "Ton mot de passe n'a pas pu être enregistré : le dossier de la liste d'élèves, %1, ne laisse chaque compte "
      "remplacer que ses propres fichiers («\u00a0sticky bit\u00a0»), et la liste n'est pas à toi. Préviens ton "
      "enseignant : la liste doit se trouver dans un dossier de classe installé comme l'indique le README, pas dans "
      "un dossier où d'autres comptes peuvent aussi écrire. Continue ta série ; tu choisiras ton mot de passe la "
      "prochaine fois.",
      "Dein Passwort konnte nicht gespeichert werden: Im Ordner der Schülerliste, %1, darf jedes Konto nur seine "
      "eigenen Dateien ersetzen (Sticky-Bit), und die Schülerliste gehört nicht dir. Sag es deiner Lehrkraft: Die "
      "Schülerliste gehört in einen Klassenordner, wie ihn die README einrichtet, nicht in einen Ordner, in den "
      "auch andere Konten schreiben dürfen. Mach mit deiner Serie weiter; du wählst dein Passwort beim nächsten "
      "Mal."}},
    {"QuimbalModule.StrSeriesNotSaved",
     &State::StrSeriesNotSaved,
     {"Your series could not be saved: tell your teacher.",
      "Ta série n'a pas pu être enregistrée : préviens ton enseignant.",
      "Deine Serie konnte nicht gespeichert werden: sag es deiner Lehrkraft."}},
    {"QuimbalModule.StrListToReopen",
     &State::StrListToReopen,
     {"The class list has been changed since it was opened: its password or its privacy is no longer the same. "
      "Ask your teacher to open the class list again.",
      "La liste d'élèves a été modifiée depuis son ouverture : son mot de passe ou sa confidentialité n'est plus "
      "la même. Demande à ton enseignant d'ouvrir de nouveau la liste d'élèves.",
      "Seit dem Öffnen wurde das Passwort der Schülerliste geändert, oder die Liste wurde öffentlich oder privat "
      "gemacht. Bitte deine Lehrkraft, die Schülerliste neu zu öffnen."}},
    {"QuimbalModule.StrListDamagedToReopen",
     &State::StrListDamagedToReopen,
     {"The class list can no longer be read: its file is damaged. Ask your teacher to save the class list again in "
      "Orvantelline, or to put back a copy of its file.",
      "La liste d'élèves ne peut plus être lue : son fichier est endommagé. Demande à ton enseignant de "
      "l'enregistrer de nouveau dans Orvantelline, ou de remettre en place une copie de son fichier.",
      "Die Datei der Schülerliste ist beschädigt und kann nicht mehr gelesen werden. Bitte deine Lehrkraft, die "
      "Schülerliste in Orvantelline neu zu speichern oder die Datei aus einer Kopie wiederherzustellen."}},
    {"QuimbalModule.StrSeriesSaved",
     &State::StrSeriesSaved,
     {"Series saved", "Série enregistrée", "Serie gespeichert"}},
    {"QuimbalModule.StrSeriesSavedListChanged",
     &State::StrSeriesSavedListChanged,
     {"Your series was saved. The class list has been changed since it was opened: its password or its privacy "
      "is no longer the same. Tell your teacher to open the class list again.",
      "Ta série a été enregistrée. La liste d'élèves a été modifiée depuis son ouverture : son mot de passe ou sa "
      "confidentialité a changé. Dis à ton enseignant d'ouvrir de nouveau la liste d'élèves.",
      "Deine Serie wurde gespeichert. Seit dem Öffnen wurde das Passwort der Schülerliste geändert, oder die Liste "
      "wurde öffentlich oder privat gemacht. Sag deiner Lehrkraft, dass sie die Schülerliste neu öffnen soll."}},
    {"QuimbalModule.StrSeriesSavedListDamaged",
     &State::StrSeriesSavedListDamaged,
     {"Your series was saved. The class list can no longer be read: its file is damaged. Tell your teacher to save "
      "the class list again in Orvantelline, or to put back a copy of its file.",
      "Ta série a été enregistrée. La liste d'élèves ne peut plus être lue : son fichier est endommagé. Dis à ton "
      "enseignant de l'enregistrer de nouveau dans Orvantelline, ou de remettre en place une copie de son fichier.",
      "Deine Serie wurde gespeichert. Die Datei der Schülerliste ist beschädigt und kann nicht mehr gelesen "
      "werden. Sag deiner Lehrkraft, dass sie die Schülerliste in Orvantelline neu speichern oder die Datei aus "
      "einer Kopie wiederherstellen soll."}},
    {"QuimbalModule.StrSeriesSavedListUnreadable",
     &State::StrSeriesSavedListUnreadable,
     {"Your series was saved. The class list can no longer be found or opened. Tell your teacher to open the class "
      "list again.",
      "Ta série a été enregistrée. La liste d'élèves est introuvable ou ne peut plus être ouverte. Dis à ton "
      "enseignant d'ouvrir de nouveau la liste d'élèves.",
      "Deine Serie wurde gespeichert. Die Schülerliste ist nicht mehr zu finden oder kann nicht mehr geöffnet "
      "werden. Sag deiner Lehrkraft, dass sie die Schülerliste neu öffnen soll."}},
    {"QuimbalModule.StrListTooLargeToReopen",
     &State::StrListTooLargeToReopen,
     {"The class list can no longer be read: its file is far too large to be a class list. Ask your teacher to save "
      "the class list again in Orvantelline, or to put back a copy of its file.",
      "La liste d'élèves ne peut plus être lue : son fichier est bien trop gros pour être une liste d'élèves. "
      "Demande à ton enseignant de l'enregistrer de nouveau dans Orvantelline, ou de remettre en place une copie "
      "de son fichier.",
      "Die Datei der Schülerliste ist viel zu groß für eine Schülerliste und kann nicht gelesen werden. Bitte deine "
      "Lehrkraft, die Schülerliste in Orvantelline neu zu speichern oder die Datei aus einer Kopie "
      "wiederherzustellen."}},
    {"QuimbalModule.StrListSpecialToReopen",
     &State::StrListSpecialToReopen,
     {"The class list can no longer be read: a special file (a named pipe or a device) has taken the place of its "
      "file. Ask your teacher to save the class list again in Orvantelline.",
      "La liste d'élèves ne peut plus être lue : un fichier spécial (un tube nommé ou un périphérique) a pris la "
      "place de son fichier. Demande à ton enseignant de l'enregistrer de nouveau dans Orvantelline.",
      "Die Schülerliste kann nicht mehr gelesen werden: Eine Spezialdatei (eine benannte Pipe oder ein Gerät) hat "
      "den Platz ihrer Datei eingenommen. Bitte deine Lehrkraft, die Schülerliste in Orvantelline neu zu "
      "speichern."}},
    {"QuimbalModule.StrSeriesSavedListTooLarge",
     &State::StrSeriesSavedListTooLarge,
     {"Your series was saved. The class list can no longer be read: its file is far too large to be a class list. "
      "Tell your teacher to save the class list again in Orvantelline, or to put back a copy of its file.",
      "Ta série a été enregistrée. La liste d'élèves ne peut plus être lue : son fichier est bien trop gros pour "
      "être une liste d'élèves. Dis à ton enseignant de l'enregistrer de nouveau dans Orvantelline, ou de remettre "
      "en place une copie de son fichier.",
      "Deine Serie wurde gespeichert. Die Datei der Schülerliste ist viel zu groß für eine Schülerliste und kann "
      "nicht gelesen werden. Sag deiner Lehrkraft, dass sie die Schülerliste in Orvantelline neu speichern oder "
      "die Datei aus einer Kopie wiederherstellen soll."}},
    {"QuimbalModule.StrSeriesSavedListSpecial",
     &State::StrSeriesSavedListSpecial,
     {"Your series was saved. The class list can no longer be read: a special file (a named pipe or a device) has "
      "taken the place of its file. Tell your teacher to save the class list again in Orvantelline.",
      "Ta série a été enregistrée. La liste d'élèves ne peut plus être lue : un fichier spécial (un tube nommé ou un "
      "périphérique) a pris la place de son fichier. Dis à ton enseignant de l'enregistrer de nouveau dans "
      "Orvantelline.",
      "Deine Serie wurde gespeichert. Die Schülerliste kann nicht mehr gelesen werden: Eine Spezialdatei (eine "
      "benannte Pipe oder ein Gerät) hat den Platz ihrer Datei eingenommen. Sag deiner Lehrkraft, dass sie die "
      "Schülerliste in Orvantelline neu speichern soll."}},
    {"QuimbalModule.StrReadyForNewExec",
     &State::StrReadyForNewExec,
     {"Ready for a new exercice", "Prêt pour un nouvel exercice", "Bereit für eine neue Übung"}},
    {"QuimbalModule.StrExpectingAnswer",
     &State::StrExpectingAnswer,
     {"I expect your answer...", "J'attends ta réponse...", "Ich freue mich auf deine Antwort..."}},
};

// Applies texts already filled into t: the main window's widgets take them now, while the three
// dialogs receive setters instead of being reached directly. It only reads t; SetLangageQuimbal
// calls it right after ApplyTexts so the widgets show the language just chosen.
void applyWindowTexts(const State& t)
{
    // Unlike the dialogs, the main window is reached through MW::Instance() on every language
    // change and its widgets are set at once.
    MW& mw = MW::Instance();
    // The labels and buttons take plain texts; the tooltips further down come from the rows whose
    // keys end in HelpTag.
    mw.STNbrOps->setText(t.STNbrOps);
    mw.STAverage->setText(t.STAverage);
    // The difficulty group box carries two texts: its frame title and, as tooltip, the help text
    // about choosing a difficulty before an exercise.
    mw.GBHardness->setTitle(t.GBHardness);
    mw.GBHardness->setToolTip(t.GBHardnessHelp);
    // The three level buttons take the captions the table draws from ResultsFile::kLevelCaptions,
    // one per level 0 to 2; these lines must run before the levels array below reads them back.
    mw.RBBasse->setText(t.RBBasse);
    mw.RBMoyenne->setText(t.RBMoyenne);
    mw.RBElevee->setText(t.RBElevee);
    mw.PBStartExec->setText(t.PBStartExec);
    mw.PBStartVerif->setText(t.PBStartVerif);
    mw.PBTryAgain->setText(t.PBTryAgain);
    mw.PBNoTryAgain->setText(t.PBNoTryAgain);
    // The help tags become tooltips, and the two-line ones keep the line end the table puts
    // between their two texts.
    mw.BBSuivant->setToolTip(t.BBSuivantHelp);
    mw.BBStop->setToolTip(t.BBStopHelp);
    mw.PBEntrainement->setToolTip(t.PBEntrainementHelp);
    mw.PPLangage->setToolTip(t.PPLangageHelp);
    mw.CnvsHelp->setToolTip(t.CnvsHelpHelp);

    // The dialogs take their texts when they are made, if they are not yet.
    static const char resultTitle = 0, studentTexts = 0, settingsTexts = 0;
    // The address of the static char serves as this setter's key: it is the same on every call and
    // differs from every other key. The title is captured by value, so the setter keeps this
    // language's title even if State changes before it runs.
    BilanDlg::Set(&resultTitle, [title = t.BilanDlgTitle](BilanDlg& result) { result.setWindowTitle(title); });
    // The student dialog's setter copies its title and the two prompts for name and first name
    // now; this dialog's OK and Cancel come from a separate setter, keyed by studentButtons, in
    // SetLangageQuimbal.
    GetStudentDlg::Set(&studentTexts,
                       [title = t.GetStudentDlgTitle, name = t.STName, firstName = t.STPrenom](GetStudentDlg& student) {
                           // Works on the dialog it is handed, so it needs no pointer kept from
                           // this call.
                           student.setWindowTitle(title);
                           student.STName->setText(name);
                           student.STPrenom->setText(firstName);
                       });

    // Read back from the level buttons just set, so the settings dialog's group titles match
    // whatever captions those buttons show, overrides included.
    const std::array<QString, 3> levels = {mw.RBBasse->text(), mw.RBMoyenne->text(), mw.RBElevee->text()};
    // One title per operation in the order 0 addition, 1 subtraction, 2 multiplication, 3
    // division, the order in which RowTitle's first argument runs in the loop below.
    const std::array<QString, 4> rowTitles = {t.STMaxAddText, t.STMaxSubText, t.STMaxMulText, t.STMaxDivText};
    // Both arrays are captured by value, so the setter owns copies of all ten texts it sets: the
    // heading, three level titles, four row titles, the tries prompt and the check box caption.
    PrefsDlg::Set(&settingsTexts, [difficulty = t.STDifficulty, levels, rowTitles, tries = t.STNbrMaxEssais,
                                   atStart = t.CBUpdAtStart](PrefsDlg& prefs) {
        // Heads the difficulty maxima; the maxima themselves live in State (gAddMax to gDivMax)
        // and are not touched here.
        prefs.STDifficulty->setText(difficulty);
        // The three group boxes, one per level from Beginner to Expert, take the level captions in
        // the same order as the main window's buttons.
        prefs.GBBeginner->setTitle(levels[0]);
        prefs.GBStandard->setTitle(levels[1]);
        prefs.GBExpert->setTitle(levels[2]);
        // Each of the three levels has a row per operation, twelve in all, and a row's title
        // depends on the operation only: RowTitle(2, 1), multiplication at the Standard level,
        // gets STMaxMulText like RowTitle(2, 0) and RowTitle(2, 2).
        for (int level = 0; level < 3; ++level)
            for (int op = 0; op < 4; ++op)
                prefs.RowTitle(op, level)->setText(rowTitles[size_t(op)]);
        // The prompt's text names the range 5 to 50; this setter only labels the field and
        // enforces nothing.
        prefs.STNbrMaxEssais->setText(tries);
        prefs.CBUpdAtStart->setText(atStart);
    });
}

// The settings dialog's language label as the language routines left it
// (empty before a known language came), which the main window shows too.
QString& settingsLangageLabel()
{
    // Function-local, so it exists from the first call whatever the order of static
    // initialisation, and returned by reference so that the writer in SetProgramLangage and the
    // reader in SetLangageQuimbal share the one string.
    static QString label;
    return label;
}

} // namespace

// Sets every text the shared module's language routines decide, then the program's own. The order
// matters: the language label is stored before SetLangageQuimbal reads it, so the main window's
// label shows the new language's text.
void SetProgramLangage()
{
    // Taken once; the captures below copy from it, so later changes to the shared state do not
    // reach setters already handed over.
    const SabirBasic::State& shared = SabirBasic::state();
    // The main window's menu bar is taken to be a ProgramMenuBar; static_cast checks nothing, so
    // the menu bar must be one for SetCaptions to act on a valid object.
    static_cast<ProgramMenuBar*>(MW::Instance().menuBar())->SetCaptions();
    // Two more setter keys: the settings dialog's buttons and its language label each have their
    // own, distinct from the keys used in applyWindowTexts.
    static const char buttons = 0, langageLabel = 0;
    // OK and Cancel follow the shared state whatever the language, known or not, unlike the label
    // below.
    PrefsDlg::Set(&buttons, [ok = shared.StrOk, cancel = shared.StrCancel](PrefsDlg& prefs) {
        prefs.PBOk->setText(ok);
        prefs.PBCancel->setText(cancel);
    });
    // The settings dialog's language label follows the language at once, so
    // that the main window's copy of it is never empty.
    if (IsKnownLangage(shared.Langage)) {
        // For an unknown language the stored label keeps the text of the last known one, or stays
        // empty if none came yet, and the dialog gets no new label setter.
        settingsLangageLabel() = shared.STLangageText;
        // The dialog's label gets the same text the main window will show, copied now.
        PrefsDlg::Set(&langageLabel,
                      [text = shared.STLangageText](PrefsDlg& prefs) { prefs.STLangage->setText(text); });
    }
    // Last, so that it finds the label just stored.
    SetLangageQuimbal();
}

// Fills the module's texts for the current language and applies them, then sets the main window's
// language label and the student dialog's buttons. For an unknown language State and the window
// keep the texts of the last known one, while the label and buttons still follow the shared state.
void SetLangageQuimbal()
{
    // A reference: ApplyTexts writes into the module's own state, not into a copy.
    State& s = state();
    const int langage = SabirBasic::state().Langage;
    if (IsKnownLangage(langage)) {
        // Each row's member of s is set from the row's text for this language, with the shared
        // module's overrides passed in.
        ApplyTexts<State>(s, kTexts, langage, SabirBasic::Overrides());
        // Applied only after ApplyTexts, so the window and the dialog setters get the texts just
        // filled, never those of the previous language.
        applyWindowTexts(s);
    }
    const QString& label = settingsLangageLabel();
    // The stored label when a known language set one; otherwise the text the settings dialog's
    // label already holds, so the main window's copy is not left empty.
    MW::Instance().STLangage->setText(label.isEmpty() ? PrefsDlg::Instance().STLangage->text() : label);
    // Its own key, apart from the student dialog's texts set in applyWindowTexts, so the buttons
    // get their setter even for an unknown language.
    static const char studentButtons = 0;
    // OK and Cancel are read from the shared state at each call and copied into the setter.
    GetStudentDlg::Set(&studentButtons, [ok = SabirBasic::state().StrOk,
                                         cancel = SabirBasic::state().StrCancel](GetStudentDlg& student) {
        // The same pair of shared texts the settings dialog's buttons get in SetProgramLangage.
        student.PBOk->setText(ok);
        student.PBCancel->setText(cancel);
    });
}

// The whole table as a read-only span over the static array; it stays valid for the program's run
// and keeps the table's order.
std::span<const TextRow<State>> TextRows() { return kTexts; }

} // namespace QuimbalModule

} // namespace exercise
