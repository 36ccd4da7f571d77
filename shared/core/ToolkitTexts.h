#pragma once
// The toolkit's own texts (the standard buttons of message boxes, the file,
// print and page-setup dialogs) in the program's language: Qt's translation
// of that language, one file read from Qt's translations folder, installed in
// the application. The language routine switches it (SabirBasic::SetLangage).
#include "core/ModuleState.h"

#include <QString>
#include <memory>

class QTranslator;

namespace ToolkitTexts {

struct State {
    // The translation installed; none for English.
    std::shared_ptr<QTranslator> translator;
    // The language it is for; -1 before the first switch.
    int langage = -1;
};

inline State& state() { return ModuleState<State>(); }

// Qt's translations folder (QLibraryInfo::TranslationsPath).
QString Folder();
// The file of Qt's own texts in langage ("qtbase_fr.qm", "qtbase_de.qm");
// "" for English and for a language outside the three.
QString FileName(int langage);

// Puts the toolkit's texts into langage: the translation of the former
// language goes, langage's is read and installed (English needs none). A
// language outside the three, or the one already in force, changes nothing.
// False when langage's translation file cannot be read: the toolkit then
// speaks English.
bool SetLangage(int langage);

} // namespace ToolkitTexts
