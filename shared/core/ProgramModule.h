#pragma once
// The one door up from the shared library to the program it is compiled into
// (the class-list, exercise or statistics module): it declares exactly what
// the library calls. Each program installs its implementation at start-up;
// tests install a small one of their own.
#include <QRect>
#include <QString>
#include <optional>

class TextEncoding;
namespace SabirBasic {
struct LanguageVariant;
}

// The version of a program as built: major, minor and revision numbers and
// the build number.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    int build = 0;
};

// The pictures of a program that the shared windows show.
enum class ProgramPicture {
    Icon128, // the program picture of the splash window and the about box
    ADog, // the splash window's backdrop
    FileNew32x32, // the tool palette's first button
};

// A splash window laid out otherwise than the shared one (the exercise
// program's): its size, the welcome and hint labels, and an empty canvas
// over the program picture when it has one.
struct SplashLayout {
    QSize size;
    QRect welcome;
    QRect hint;
    std::optional<QRect> canvas;
};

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

    // The program's version as built.
    virtual ProgramVersion Version() const = 0;
    // Absolute path of the running program's executable ("" when it is not
    // known): the running application's, unless a test says otherwise.
    virtual QString ExecutableFile() const;
    // The picture file (a resource path), or "" when the program has none.
    virtual QString PictureFile(ProgramPicture picture) const = 0;
    // The program's own splash layout, or nothing for the shared one.
    virtual std::optional<SplashLayout> OwnSplashLayout() const = 0;
    // Shows the program's main window (the splash window going away).
    virtual void ShowMainWindow() = 0;
    // Reads the network data of the about box and shows or hides its update
    // hint and site link by the state of the network.
    virtual void GetNetworkInterface() = 0;
    // The local IP address the last GetNetworkInterface found.
    virtual QString IPAdress() const = 0;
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
