#pragma once
// The one interface through which the shared library reaches the program
// module of the program it is compiled into (the class-list, exercise or
// statistics module). Each program installs its implementation at start-up;
// tests install a small one of their own.
#include <QList>
#include <QString>

class TextEncoding;
class TRecord;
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

    // The open class list.
    virtual QList<TRecord>& MyRecord() = 0;
    virtual qint32 NbrRecords() const = 0;
    virtual bool AListIsOpen() const = 0;
    virtual bool Merge() const = 0;
    virtual bool CryptageActif() const = 0;
    virtual void PutRecordsToList() = 0;
    virtual void DoUpdate() = 0;

    // The program module's own language routine.
    virtual void SetProgramLangage() = 0;
    // What the program's language routine differs by.
    virtual const SabirBasic::LanguageVariant& Variant() const = 0;

    // The preferences dialog's hook for a value change of a numeric entry box.
    virtual void CallValueChange(qint32 id) { Q_UNUSED(id); }

    // Opens a class list file chosen in the recent-files submenu (absolute path).
    virtual void ReadThisFile(const QString& path) { Q_UNUSED(path); }

    // An empty password makes the list public and keys nothing; any other
    // password keys the ciphers and makes the list private.
    void SetPassWord(const QString& password);

protected:
    virtual void SetCryptageActif(bool on) = 0;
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
