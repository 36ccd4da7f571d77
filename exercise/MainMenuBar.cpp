#include "exercise/MainMenuBar.h"

namespace exercise {

namespace {

using Kind = ProgramMenuBar::Kind;

// The tree in display order, with the design captions (replaced by the
// language routines but for Quit and the edit items).
const ProgramMenuBar::Row kTree[] = {
    {nullptr, "FichierMenu", Kind::Menu, "&Fichier", ""},
    {"FichierMenu", "MenuOpenRecent", Kind::Recents, "Open recents", ""},
    {"FichierMenu", "FilePrtOptions", Kind::Item, "Mise en page...", ""},
    {"FichierMenu", "FileQuit", Kind::Quit, "Quitter", "Cmd+Q"},
    {nullptr, "EditMenu", Kind::Menu, "Édition", ""},
    {"EditMenu", "EditUndo", Kind::Item, "Annuler", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", Kind::Separator, "-", ""},
    {"EditMenu", "EditCut", Kind::Item, "Couper", "Cmd+X"},
    {"EditMenu", "EditCopy", Kind::Item, "&Copier", "Cmd+C"},
    {"EditMenu", "EditPaste", Kind::Item, "Coller", "Cmd+V"},
    {"EditMenu", "EditEffacer", Kind::Item, "Effacer", ""},
    {"EditMenu", "UntitledMenu0", Kind::Separator, "-", ""},
    {"EditMenu", "EditSelectAll", Kind::Item, "Tout Sélectionner", "Cmd+A"},
    {nullptr, "MenuTools", Kind::Menu, "Tools", ""},
    {"MenuTools", "MenuShowHideTools", Kind::Item, "Show tools", ""},
    {nullptr, "AideMenu", Kind::Menu, "Aide", ""},
    {"AideMenu", "AideHelp", Kind::Item, "Aide de Trovennaskel...", "F1"},
    {"AideMenu", "UntitledSeparator0", Kind::Separator, "-", ""},
    {"AideMenu", "AideApropos", Kind::Application, "À propos...", ""},
    {"AideMenu", "MenuCheckUpdate", Kind::Application, "Check Update", ""},
};

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : ProgramMenuBar(kTree, parent) {}

QStringList MainMenuBar::Names()
{
    return NamesOf(kTree);
}

} // namespace exercise
