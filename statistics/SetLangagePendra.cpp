/*
 * Fills the statistics module's State with its captions in the chosen language, then carries them
 * to the windows. The row table is applied with SabirBasic's overrides, and the column help and
 * level names come from tables of their own. Only then are the main window's buttons set, since
 * they read the State just filled. Windows made later, the review window and the preferences
 * dialog, get setters registered under the address of a static char, holding copies of their
 * captions. The menu bar, the OK and Cancel captions and the table headings are set whether or not
 * the language is known.
 */
#include "statistics/SetLangagePendra.h"

#include "core/ResultsFile.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "services/SparkleModule.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/PrefsDlg.h"
#include "statistics/WReview.h"
#include "widgets/ProgramMenuBar.h"

namespace statistics {

namespace PendraquolixModule {

namespace {

// Each row names a key, the State member it fills, and its English, French and German captions, in
// that order; TextRows hands out this same array, so a row added here is both applied and listed.
const TextRow<State> kTexts[] = {
    {"PendraquolixModule.StrError", &State::StrError, {"Error", "Erreur", "Fehler"}},
    {"PendraquolixModule.StrForfile",
     &State::StrForfile,
     {"File requesting a password : ", "Fichier demandant un mot de passe : ", "Datei Passwort:"}},
    {"PendraquolixModule.StrSelectAList",
     &State::StrSelectAList,
     {"Select a list of students", "Sélectionner une liste d'élèves", "Wählen Sie eine Liste von Schülern"}},
    {"PendraquolixModule.StrSelect", &State::StrSelect, {"Select", "Sélectionner", "Wählen Sie"}},
    {"PendraquolixModule.StrNoFolderList",
     &State::StrNoFolderList,
     {"Unable to create folder QuimbalestradonData", "Impossible de créer le dossier QuimbalestradonData",
      "Konnte nicht erstellt werden Ordner QuimbalestradonData"}},
    {"PendraquolixModule.StrWrongFileFormat",
     &State::StrWrongFileFormat,
     {"Wrong file format.", "Fichier de format incorrect.", "Datei-Format falsch."}},
    {"PendraquolixModule.StrInitFileName", &State::StrInitFileName, {"Untitled", "Sans_Titre", "Ohne_Titel"}},
    {"PendraquolixModule.StrDate", &State::StrDate, {"Date", "Date", "Datum"}},
    {"PendraquolixModule.StrName", &State::StrName, {"Name", "Nom", "Name"}},
    {"PendraquolixModule.StrFirstName", &State::StrFirstName, {"First name", "Prénom", "Vorname"}},
    {"PendraquolixModule.StrDifficulty", &State::StrDifficulty, {"Difficulty", "Difficulté", "Schwierigkeit"}},
    {"PendraquolixModule.StrNote", &State::StrNote, {"Note/20", "Note/20", "Note/20"}},
    {"PendraquolixModule.StrNbrTry",
     &State::StrNbrTry,
     {"Number of operations", "Nombre d'operations", "Anzahl der Operations"}},
    {"PendraquolixModule.StrWeakPoints", &State::StrWeakPoints, {"WeakPoints", "Point(s) faible(s)", "Schwächen"}},
    {"PendraquolixModule.StrTimes", &State::StrTimes, {"Time (s)", "Temps (s)", "Zeit (s)"}},
    {"PendraquolixModule.StrQuestion", &State::StrQuestion, {", Operation # ", ", Opération # ", ", Operation Nr. "}},
    {"PendraquolixModule.StrBad", &State::StrBad, {"Bad", "Mauvais", "Schlecht"}},
    {"PendraquolixModule.StrGood", &State::StrGood, {"Good", "Bien", "Gut"}},
    {"PendraquolixModule.StrDontMixCrypted",
     &State::StrDontMixCrypted,
     {"You should not mix results linked to an encrypted list and non encrypted list",
      "Vous ne devez pas mélanger des résultats liés à une liste cryptée et une liste non cryptée",
      "Sie müssen nicht mischen Ergebnisse mit einer verschlüsselten Liste und einer unverschlüsselten Liste"}},
    {"PendraquolixModule.StrFilesPassedOver",
     &State::StrFilesPassedOver,
     {"Files passed over: %1", "Fichiers laissés de côté : %1", "Übergangene Dateien: %1"}},
    {"PendraquolixModule.StrMixedPasswordWrong",
     &State::StrMixedPasswordWrong,
     {"The password typed opens none of them.", "Le mot de passe tapé n'en ouvre aucun.",
      "Das eingegebene Passwort öffnet keine von ihnen."}},
    {"PendraquolixModule.StrMixedPassword",
     &State::StrMixedPassword,
     {"They are enciphered under a password this list does not have now. Results of this class written under "
      "one of its earlier passwords (a series under way while the password was changed keeps the one it began "
      "with) are not mixed: type that password to show them.",
      "Ils sont chiffrés avec un mot de passe qui n'est pas celui de cette liste. Des résultats de cette classe "
      "écrits avec l'un de ses anciens mots de passe (une série en cours pendant le changement de mot de passe "
      "garde celui avec lequel elle a commencé) ne sont pas mélangés : tapez ce mot de passe pour les afficher.",
      "Sie sind mit einem anderen Passwort als dem dieser Liste verschlüsselt. Ergebnisse dieser Klasse, die mit "
      "einem ihrer früheren Passwörter geschrieben wurden (eine Reihe, die während der Passwortänderung lief, "
      "behält das, mit dem sie begann), werden nicht vermischt: Geben Sie dieses Passwort ein, um sie anzuzeigen."}},
    {"PendraquolixModule.StrTypeTheirPassword",
     &State::StrTypeTheirPassword,
     {"Type their password", "Taper leur mot de passe", "Passwort der Dateien eingeben"}},
    {"PendraquolixModule.StrAt", &State::StrAt, {" at ", " à ", " um "}},
    {"PendraquolixModule.StrNumberOfEssais",
     &State::StrNumberOfEssais,
     {" Number of try:", " Nombre d'essais:", " Anzahl der Versuche:"}},
    {"PendraquolixModule.StrColumn", &State::StrColumn, {"Column", "Colonne", "Spalte"}},
    {"PendraquolixModule.StrNoWeakPoints", &State::StrNoWeakPoints, {"none", "aucun", "keine"}},
    {"MW.PBSelectList",
     &State::PBSelectList,
     {"Select a students list", "Sélectionnez une liste d'élèves", "Wählen Sie eine Liste von Schülern"}},
    {"MW.PBExamine", &State::PBExamine, {"Review", "Examine", "Prüfen"}},
    {"WReview.Title", &State::WReviewTitle, {"Review", "Revue", "Review"}},
    {"WReview.PBPrevious", &State::PBPrevious, {"Previous", "Précédent", "Zurück"}},
    {"WReview.PBNext", &State::PBNext, {"Next", "Suivant", "Weiter"}},
};

// The help of the visible columns; the weak points' help has five lines.
constexpr LangageTexts kColumnHelp[] = {
    {"Date and time of the exercice", "Date et heure de l'exercice", "Datum und Uhrzeit der Übung"},
    {"Student Name", "Nom de l'élève", "Name des Schülers"},
    {"First name of student", "Prénom de l'élève", "Vorname des Schülers"},
    {"Difficulty in the exercice", "Difficulté de l'exercice", "Schwierigkeit der Übung"},
    {"Note the exercice on 20 points", "Note de l'exercice sur 20 points", "Bewertung der Übung auf 20 Punkte"},
    {"Number of operations that involved the exercise", "Nombre d'opérations que comportait l'exercice",
     "Anzahl der Operationen, in die Übung"},
    {"Weaknesses of the student in the exercise\n+ addition\n- removing\nx multiplication\n/ division",
     "Points faibles de l'élève dans l'exercice\n+ addtion\n- soustraction\nx multiplication\n/ division",
     "Schwächen der Schüler in der Übung\n+ addtion\n- Subtraktion \nx Multiplikation\n/ Division "},
    {"Average time spent by the student for an operation", "Temps moyen passé par l'élève pour une opération",
     "Die durchschnittliche Zeit, die Schüler für eine Operation"},
};
// Adding a visible cell to ResultsRows::Cell without a help text here stops the build;
// SetLangagePendra reads this table by the same index.
static_assert(std::size(kColumnHelp) == ResultsRows::kVisibleCells, "a help text for each visible column");

// The heading of each visible column.
constexpr QString State::*kHeadings[] = {&State::StrDate,       &State::StrName, &State::StrFirstName,
                                         &State::StrDifficulty, &State::StrNote, &State::StrNbrTry,
                                         &State::StrWeakPoints, &State::StrTimes};
// The same check for the headings, which MW receives in this order, the order of the cells.
static_assert(std::size(kHeadings) == ResultsRows::kVisibleCells, "a heading for each visible column");

// Needs the State already filled: it reads the button and review captions from it.
void applyWindowTexts(const State& t)
{
    MW& mw = MW::Instance();
    mw.PBSelectList->setText(t.PBSelectList);
    mw.PBExamine->setText(t.PBExamine);
    // The review window is made when a series is first reviewed: its texts
    // wait for it.
    static const char key = 0;
    // The address of the static key is the same at every call, so each language change registers
    // under one key; the captions are copied into the lambda now, not read from t when it runs.
    WReview::Set(&key, [title = t.WReviewTitle, previous = t.PBPrevious, next = t.PBNext](WReview& review) {
        review.setWindowTitle(title);
        review.PBPrevious->setText(previous);
        review.PBNext->setText(next);
    });
}

} // namespace

void SetLangagePendra()
{
    State& s = state();
    const int langage = SabirBasic::state().Langage;
    // A language outside IsKnownLangage leaves the module texts, column help, level names and main
    // window buttons as they were; the steps after this block still run and use them.
    if (IsKnownLangage(langage)) {
        const auto overrides = SabirBasic::Overrides();
        // The overrides go only to the row table; the help and level texts are looked up with an
        // empty last argument.
        ApplyTexts<State>(s, kTexts, langage, overrides);
        // Every column's help is looked up under one key, the entry picked by k, the column's
        // index in the Cell order.
        for (size_t k = 0; k < s.HelpCololumn.size(); ++k)
            s.HelpCololumn[k] = LocalizedText("PendraquolixModule.HelpCololumn", kColumnHelp[k], langage, {});
        // Level names are indexed as in ResultsFile::kLevelCaptions, the index a row's level
        // holds.
        for (size_t level = 0; level < s.StrDifficultyX.size(); ++level)
            s.StrDifficultyX[level] = LocalizedText("PendraquolixModule.StrDifficultyX",
                                                    ResultsFile::kLevelCaptions[level], langage, {});
        // Runs only after the State is filled, since the buttons read it.
        applyWindowTexts(s);
    }
    // The menu bar's captions are refreshed in every case; the cast takes the main window's menu
    // bar to be a ProgramMenuBar.
    static_cast<ProgramMenuBar*>(MW::Instance().menuBar())->SetCaptions();
    static const char reviewOk = 0;
    // The OK caption comes from SabirBasic's texts rather than this module's, so it is set outside
    // the language test, under its own key, apart from the other review texts.
    WReview::Set(&reviewOk, [text = SabirBasic::state().StrOk](WReview& review) { review.PBOk->setText(text); });
    // The preferences dialog is made when first shown: its captions wait for it.
    static const char prefsCaptions = 0;
    // Three captions from two other modules' states, copied at this call.
    PrefsDlg::Set(&prefsCaptions, [ok = SabirBasic::state().StrOk, cancel = SabirBasic::state().StrCancel,
                                   update = SparkleModule::state().CBUpdAtStartCaption](PrefsDlg& prefs) {
        prefs.PBOk->setText(ok);
        prefs.PBCancel->setText(cancel);
        // The update texts ran first and named the update check box.
        prefs.CBUpdAtStart->setText(update);
    });
    // Built after every text is set; kHeadings runs in the Cell order, from Date to MeanTime.
    QStringList headings;
    for (QString State::*heading : kHeadings)
        headings.append(s.*heading);
    MW::Instance().SetHeadings(headings);
}

// The span views the static array, which lives as long as the program, so callers can keep it.
std::span<const TextRow<State>> TextRows() { return kTexts; }

} // namespace PendraquolixModule

} // namespace statistics
