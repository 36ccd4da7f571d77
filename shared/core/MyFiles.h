#pragma once
// The file types the programs give to their open and save dialogs, to the
// files they create and to the drops they accept. The Mac type and creator
// codes are kept as data; on this system a type is its extension and its
// desktop MIME type.
#include "core/ModuleState.h"

#include <QString>
#include <optional>

struct FileType {
    QString Name;
    QString Extension; // with its leading "."
    QString MacType;
    QString MacCreator;
    QString MimeType;

    // A file dialog filter: the type's name in the current language (its
    // Name until a language is set) and "(*.ext)", as "Class lists (*.orv)".
    QString Filter() const;
    // True when path ends with the extension.
    bool Matches(const QString& path) const;
};

namespace MyFiles {

// Which types a program makes: the class-list program makes the class list
// and CSV types only, the others all four.
enum class Set { ClassListProgram, AllTypes };

struct State {
    std::optional<FileType> pBin, pCSV, pSec, pTxt;
};
inline State& state() { return ModuleState<State>(); }

void _Initialize(Set set);

// Each raises ClassLib::NilObjectError when the program did not make that type.
const FileType& Bin();
const FileType& CSV();
const FileType& Sec();
const FileType& Txt();

} // namespace MyFiles
