/*
 * Gives the shared language routine what the exercise program adds to it: three texts of the
 * shared state in three languages, and the language routines named in the variant.
 */
#include "exercise/QuimbalTexts.h"

#include "core/TextTable.h"

namespace exercise {

namespace QuimbalTexts {

namespace {

using SabirBasic::State;

// Each row names a key, the member of SabirBasic::State it fills and its texts in English, French
// and German; the help document row gives a file name per language.
const TextRow<State> kTexts[] = {
    {"SabirBasic.HelpDocument", &State::HelpDocument, {"UserManual.pdf", "ModeDemploi.pdf", "Gebrauchanweisung.pdf"}},
    {"SabirBasic.STLocalIPText", &State::STLocalIPText, {"Local IP adress", "Adresse IP locale", "Lokale IP-Adresse"}},
    {"SabirBasic.AboutStr",
     &State::AboutStr,
     {"     Quimbalestradon is a practice of mental arithmetic for fourth grade students.\n     Type F1 for access\n"
      "to the help file.\n     Modificaion date: January 30 2012\n     Creation date     : April 19 2009",
      "     Quimbalestradon est un programme de pratique du calcul mental pour élèves de CM1.\n"
      "     Tapez F1 fpour accéder\nau fichier d'aide.\n     Date de modification: 30 janvier 2012\n"
      "     Date de création       : 19 avril 2009",
      "   Quimbalestradon ist eine Praxis der Kopfrechnen für die vierte Klasse.\nGeben Sie F1 für Zugriff\n"
      "in der Hilfe.\n\nDatum der Änderung: 30. Januar 2012\nErstellt: 19. April 2009"}},
};

} // namespace

const SabirBasic::LanguageVariant& Variant()
{
    using R = SabirBasic::LanguageRoutine;
    // A function-local static built on the first call; every call returns the same object, so the
    // returned reference stays valid for the program's run.
    static const SabirBasic::LanguageVariant variant{
        "Quimbalestradon", {}, kTexts, {}, {R::Update, R::Program, R::Crypt, R::Recents, R::PswDlg}};
    return variant;
}

} // namespace QuimbalTexts

} // namespace exercise
