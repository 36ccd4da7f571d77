/*
 * Holds the framework's texts as rows of key, Texts member, and the English, French and German
 * forms. Current builds a Texts for the interface language from those rows. Reason chooses the
 * text for a failed fetch and puts its detail into %1.
 */
#include "services/SUTexts.h"

#include "core/SabirBasic.h"
#include "core/TextTable.h"

namespace SUTexts {

namespace {

// The forms are given in the order English, French, German. Each form must keep the same %n
// markers, because callers fill them by number. The French UpdateFound puts %2 before %1 and still
// gets the version and the product in the right places.
const TextRow<Texts> kTexts[] = {
    {"SUTexts.UpToDate",
     &Texts::UpToDate,
     {"%1 %2 is the newest version.", "%1 %2 est la version la plus récente.", "%1 %2 ist die neueste Version."}},
    {"SUTexts.UpdateTitle", &Texts::UpdateTitle, {"Update of %1", "Mise à jour de %1", "Aktualisierung von %1"}},
    {"SUTexts.UpdateFound",
     &Texts::UpdateFound,
     {"Version %2 of %1 is available; this is version %3.",
      "La version %2 de %1 est disponible ; vous utilisez la version %3.",
      "Version %2 von %1 ist verfügbar; Sie verwenden Version %3."}},
    {"SUTexts.ReleaseNotes", &Texts::ReleaseNotes, {"Release notes", "Notes de version", "Versionshinweise"}},
    {"SUTexts.NoReleaseNotes",
     &Texts::NoReleaseNotes,
     {"No release notes were given.", "Aucune note de version n'est donnée.", "Keine Versionshinweise vorhanden."}},
    {"SUTexts.Download",
     &Texts::Download,
     {"Open the download page", "Ouvrir la page de téléchargement", "Download-Seite öffnen"}},
    {"SUTexts.Later", &Texts::Later, {"Later", "Plus tard", "Später"}},
    {"SUTexts.CheckFailed",
     &Texts::CheckFailed,
     {"The update check failed: %1", "La vérification des mises à jour a échoué : %1",
      "Die Suche nach Updates ist fehlgeschlagen: %1"}},
    {"SUTexts.NotAllowed",
     &Texts::NotAllowed,
     {"the address %1 is not allowed (https only).", "l'adresse %1 n'est pas permise (https seulement).",
      "die Adresse %1 ist nicht erlaubt (nur https)."}},
    {"SUTexts.Timeout",
     &Texts::Timeout,
     {"the server did not answer in time.", "le serveur n'a pas répondu à temps.",
      "der Server hat nicht rechtzeitig geantwortet."}},
    {"SUTexts.TooLarge",
     &Texts::TooLarge,
     {"the answer is too large.", "la réponse est trop grande.", "die Antwort ist zu groß."}},
    {"SUTexts.Network",
     &Texts::Network,
     {"the network reported: %1", "le réseau signale : %1", "das Netzwerk meldet: %1"}},
    {"SUTexts.BadFeed",
     &Texts::BadFeed,
     {"the update feed cannot be read (%1).", "le flux des mises à jour est illisible (%1).",
      "der Update-Feed ist nicht lesbar (%1)."}},
};

} // namespace

Texts Current()
{
    const int langage = SabirBasic::state().Langage;
    Texts texts;
    // An unknown language number falls back to 0, the English column.
    ApplyTexts<Texts>(texts, kTexts, IsKnownLangage(langage) ? langage : 0);
    return texts;
}

QString Reason(const SUFetch::Result& result)
{
    const Texts t = Current();
    switch (result.failure) {
    // Only NotAllowed and Network carry a detail; Timeout and TooLarge are fixed sentences.
    case SUFetch::Failure::NotAllowed: return t.NotAllowed.arg(result.detail);
    case SUFetch::Failure::Timeout: return t.Timeout;
    case SUFetch::Failure::TooLarge: return t.TooLarge;
    case SUFetch::Failure::Network: return t.Network.arg(result.detail);
    // None gives an empty text; the callers in SUUpdater ask only about failed results.
    case SUFetch::Failure::None: break;
    }
    return QString();
}

} // namespace SUTexts
