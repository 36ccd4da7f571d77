/*
 * Sets the update module's texts and the captions of its controls in other windows from two
 * tables. Each row holds a key, a member and one text per language. ApplyTexts picks the
 * language's text and lets SabirBasic's overrides replace it. The menu caption goes straight into
 * SabirBasic's caption map. The update dialog and the event log instead get functions, handed to
 * their Set, that write the captions onto the window itself.
 */
#include "services/SetLangageSparkle.h"

#include "core/MenuItems.h"
#include "core/SabirBasic.h"
#include "services/ProgramTitle.h"
#include "services/SparkleModule.h"
#include "services/UpdateDlg.h"
#include "services/WEventLog.h"

namespace SparkleModule {

namespace {

// Rows that fill State's string members. Every row lists its texts in the same language order.
const TextRow<State> kTexts[] = {
    {"SparkleModule.StrSparkleInitError",
     &State::StrSparkleInitError,
     {"Failed to initialize Sparkle", "Echec à l'initialisation de Sparkle",
      "Fehler bei der Initialisierung von Sparkle"}},
    {"SparkleModule.CBUpdAtStart",
     &State::CBUpdAtStartCaption,
     {"Check for updates at start", "Vérifier les mises à jour au démarrage", "Nach Updates beim Start"}},
    {"SparkleModule.StrNotWebConnected",
     &State::StrNotWebConnected,
     {"You are not connected to a network.\nYou cannot check for update...",
      "Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour...",
      "Sie sind nicht mit einem Netzwerk verbunden sind.\nSie können nicht nach Updates suchen..."}},
    {"SparkleModule.StrVersionNumbers",
     &State::StrVersionNumbers,
     {"Warging ! The version numbers", "Attention ! Les numéros de version", "Achtung! Die Versionsnummern"}},
    {"SparkleModule.StrBadFormat",
     &State::StrBadFormat,
     {" are not well formatted", " ne sont pas correctement formatés", " nicht korrekt formatiert"}},
    {"SparkleModule.StrOr", &State::StrOr, {" or ", " ou ", " oder "}},
    {"SparkleModule.StrWebPatient",
     &State::StrWebPatient,
     {"Please wait, searching for updates on the web...", "Patientez SVP, recherche des mises à jour sur le web...",
      "Bitte warten, Suche nach Updates im Internet..."}},
    // Ends with the program's product name.
    {"SparkleModule.StrWarningForUpdate",
     &State::StrWarningForUpdate,
     {"If the web link you seem blocked, during the audit of updates, click the menu ",
      "Si la liaison web vous parait bloquée, durant la vérification des mises à jour, cliquez sur le menu ",
      "Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, klicken Sie auf das Menü "}},
};

// Captions of the update check's controls in other windows.
struct Captions {
    // Filled fresh on each run and never stored as such: only the copies captured by the window
    // functions and the menu caption map keep its texts.
    QString MenuCheckUpdate, UpdateDlgTitle, PBOk, PBYes, PBNo, PBAbort, WEventLogTitle;
};

const TextRow<Captions> kCaptions[] = {
    {"SparkleModule.MenuCheckUpdate",
     &Captions::MenuCheckUpdate,
     {"Check for update", "Vérifier les mises à jour", "Nach Updates suchen"}},
    {"UpdateDlg.Title",
     &Captions::UpdateDlgTitle,
     {"Checking update", "Vérification des mises à jour", "Update-Prüfung aus"}},
    {"UpdateDlg.PBOk", &Captions::PBOk, {"Ok", "Ok", "Ok"}},
    {"UpdateDlg.PBYes", &Captions::PBYes, {"Yes", "Oui", "Ja"}},
    {"UpdateDlg.PBNo", &Captions::PBNo, {"No", "Non", "Nein"}},
    {"UpdateDlg.PBAbort", &Captions::PBAbort, {"Abort", "Abandonner", "Aufgeben"}},
    {"WEventLog.Title", &Captions::WEventLogTitle, {"Events Log", "Registre des événements", "Bericht der Ereignisse"}},
};

} // namespace

void Register() { SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Update, SetLangageSparkle); }

void SetLangageSparkle()
{
    const int langage = SabirBasic::state().Langage;
    // An unknown language returns before anything is written, so neither the state nor the
    // captions change.
    if (!IsKnownLangage(langage))
        return;
    State& s = state();
    ApplyTexts<State>(s, kTexts, langage, SabirBasic::Overrides());
    // Appended after ApplyTexts, so the product name follows whichever text was set, whether from
    // the table or from an override.
    s.StrWarningForUpdate += ProgramTitle::ProductName();

    Captions c;
    ApplyTexts<Captions>(c, kCaptions, langage, SabirBasic::Overrides());
    SabirBasic::state().MenuCaptions[QString::fromLatin1(MenuItems::MenuCheckUpdate)] = c.MenuCheckUpdate;
    // Made only when first shown: the captions wait for them.
    static const char dialog = 0, log = 0;
    // c is captured by value, so the captions outlive this call and reach the dialog whenever the
    // function runs.
    UpdateDlg::Set(&dialog, [c](UpdateDlg& dlg) {
        dlg.setWindowTitle(c.UpdateDlgTitle);
        dlg.PBOk->setText(c.PBOk);
        dlg.PBYes->setText(c.PBYes);
        dlg.PBNo->setText(c.PBNo);
        dlg.PBAbort->setText(c.PBAbort);
    });
    // Only the title is captured, not the whole Captions.
    WEventLog::Set(&log, [title = c.WEventLogTitle](WEventLog& window) { window.setWindowTitle(title); });
}

} // namespace SparkleModule
