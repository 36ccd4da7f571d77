#pragma once
// The one door up from the shared library to the program it is compiled into
// (the class-list, exercise or statistics module): it declares exactly what
// the library calls. Each program installs its implementation at start-up;
// tests install a small one of their own.
#include <QString>

class TextEncoding;
namespace SabirBasic {
struct LanguageVariant;
}

class ProgramModule {
public:
    virtual ~ProgramModule() = default;

    // Text encoding of stored text; nullptr when the program never sets one.
    virtual const TextEncoding* TE() const = 0;
    // Title of the library's error boxes.
    virtual QString StrError() const = 0;
    // Text before a file name in the password dialog.
    virtual QString StrForfile() const = 0;

    // The program module's own language routine.
    virtual void SetProgramLangage() = 0;
    // What the program's language routine differs by.
    virtual const SabirBasic::LanguageVariant& Variant() const = 0;

    // Opens a class list file chosen in the recent-files submenu (absolute path).
    virtual void ReadThisFile(const QString& path) = 0;
    // Writes the program's preferences file (the recent files with it); false
    // when it failed.
    virtual bool WritePreferences() = 0;
};

// The installed program module; raises ClassLib::NilObjectError when none is.
ProgramModule& Program();
// The installed program module, or nullptr.
ProgramModule* InstalledProgram();
// Installs the program module (nullptr uninstalls it); returns the old one.
ProgramModule* InstallProgram(ProgramModule* module);

// The encoding in which stored text is read and written: the program's TE,
// or Mac Roman, the encoding of every stored file, when the program sets none.
const TextEncoding& StoredEncoding();
