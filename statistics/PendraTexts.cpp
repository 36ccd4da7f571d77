/*
 * Gives the statistics program's language variant: its product name, its about text in three
 * languages, and the order in which its language routines run.
 */
#include "statistics/PendraTexts.h"

#include "core/TextTable.h"

namespace statistics {

namespace PendraTexts {

namespace {

using SabirBasic::State;

// Each row names a text, the State field it fills, and its text for each language, here in the
// order English, French, German.
const TextRow<State> kTexts[] = {
    {"SabirBasic.AboutStr",
     &State::AboutStr,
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

// A function-local static, so the variant is built on the first call and the same reference is
// returned each time after.
const SabirBasic::LanguageVariant& Variant()
{
    using R = SabirBasic::LanguageRoutine;
    // The recent files' routine runs before the program's, which puts the
    // captions on the menu bar.
    static const SabirBasic::LanguageVariant variant{
        "Pendraquolix", {}, kTexts, {}, {R::Update, R::Recents, R::Program, R::Crypt, R::PswDlg}};
    return variant;
}

} // namespace PendraTexts

} // namespace statistics
