#include "classlist/MainMenuBar.h"

namespace classlist {

namespace {

using Kind = ProgramMenuBar::Kind;

// The tree in display order, with the design captions (replaced by the
// language routines but for Merge List, Quit and the edit items).
const ProgramMenuBar::Row kTree[] = {
    {nullptr, "FichierMenu", Kind::Menu, "&Fichier", ""},
    {"FichierMenu", "MenuNewList", Kind::Item, "New Liste", "Cmd+Shift+n"},
    {"FichierMenu", "MenuAddItem", Kind::Item, "Add Item", "Cmd+N"},
    {"FichierMenu", "MenuOpenList", Kind::Item, "Open Liste", "Cmd+o"},
    {"FichierMenu", "MenuOpenRecent", Kind::Recents, "Open recents", ""},
    {"FichierMenu", "MenuMergeList", Kind::Item, "Merge List", "Cmd+m"},
    {"FichierMenu", "UntitledSeparator1", Kind::Separator, "-", ""},
    {"FichierMenu", "MenuSaveList", Kind::Item, "Save List", "Cmd+s"},
    {"FichierMenu", "MenuSaveAsItem", Kind::Item, "Save List As", "Cmd+Shift+s"},
    {"FichierMenu", "UntitledSeparator2", Kind::Separator, "-", ""},
    {"FichierMenu", "FilePrtOptions", Kind::Item, "Mise en page...", ""},
    {"FichierMenu", "MenuPrintItem", Kind::Item, "Print", "Cmd+p"},
    {"FichierMenu", "UntitledSeparator4", Kind::Separator, "-", ""},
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
    {"EditMenu", "MenuDeselectAll", Kind::Item, "Deselect All", "Cmd+U"},
    {"EditMenu", "UntitledSeparator3", Kind::Separator, "-", ""},
    {"EditMenu", "MenuSearchNext", Kind::Item, "Find", "Cmd+f"},
    {"EditMenu", "MenuSearchAndReplace", Kind::Item, "Find and replace", "Cmd+T"},
    {"EditMenu", "MenuReplaceAll", Kind::Item, "Replace All", "Cmd+Shift+R"},
    {nullptr, "MenuTools", Kind::Menu, "Tools", ""},
    {"MenuTools", "MenuRenameListItem", Kind::Item, "Rename List", "Cmd+r"},
    {"MenuTools", "MenuChangePsw", Kind::Item, "Change password", ""},
    {nullptr, "AideMenu", Kind::Menu, "Aide", ""},
    {"AideMenu", "AideHelp", Kind::Item, "Aide de Trovennaskel...", "F1"},
    {"AideMenu", "AidePreferences", Kind::Preferences, "Préférences...", ""},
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

} // namespace classlist
