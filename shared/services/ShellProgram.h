#pragma once
// Every program's module as the library reaches it (ProgramModule.h), made of
// the program's parts: the state of its open list (the encoding of stored
// text, the texts of the library's boxes), its application object (the
// preferences writer, the about box's network data), its main window and
// pictures, and what else it differs by (Own). A program makes its module as
// a ProgramOf; the library's tests make a small one of their own
// (TestProgram.h).
#include "core/ListModule.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "services/NetworkData.h"
#include "services/ShellState.h"

#include <array>

class ShellProgram : public ProgramModule {
public:
    struct Own {
        const SabirBasic::LanguageVariant& variant;
        // The program module's own language routine.
        void (*setLangage)() = nullptr;
        // Opens a class list file chosen in the recent-files submenu.
        void (*readThisFile)(const QString& path) = nullptr;
        ProgramVersion version{};
        // The names, among the program's pictures, of those the shared
        // windows show, in ProgramPicture's order (nullptr where it has none).
        std::array<const char*, 3> pictures{"Icon128", "ADog", "FileNew32x32"};
        // The program's own splash layout, or nothing for the shared one.
        std::optional<SplashLayout> splash{};
        // How the about box's network data picks its interface, and the data
        // shown when none qualifies.
        NetworkData::Rule networkRule = NetworkData::Rule::FirstUpAndOut;
        NetworkData::Identity offline{};
    };
    struct Parts {
        ListModule::State& list;
        ShellState& app;
        QWidget& (*mainWindow)();
        // The resource path of a picture of the program, "" when it has none of that name.
        QString (*picturePath)(const QString& name);
        Own own;
    };

    explicit ShellProgram(Parts parts) : parts(std::move(parts)) {}

    const TextEncoding* TE() const override { return parts.list.TE; }
    QString StrError() const override { return parts.list.StrError; }
    QString StrForfile() const override { return parts.list.StrForfile; }
    void SetProgramLangage() override { parts.own.setLangage(); }
    const SabirBasic::LanguageVariant& Variant() const override { return parts.own.variant; }
    void ReadThisFile(const QString& path) override { parts.own.readThisFile(path); }
    bool WritePreferences() override { return Shell::WritePreferences(parts.app); }
    ProgramVersion Version() const override { return parts.own.version; }
    QString PictureFile(ProgramPicture picture) const override;
    std::optional<SplashLayout> OwnSplashLayout() const override { return parts.own.splash; }
    void ShowMainWindow() override;
    void GetNetworkInterface() override;
    QString IPAdress() const override { return parts.app.Network.IPAdress; }

    Parts parts;
};

// A program's module (its Module()) of its own parts and those every program
// names alike: its module's state (moduleState), its App::state (appState),
// its main window MW (Window) and its Pictures::Path (picturePath).
template <auto moduleState, auto appState, class Window, auto picturePath>
class ProgramOf : public ShellProgram {
public:
    explicit ProgramOf(Own own)
        : ShellProgram({moduleState(), appState(), &Shell::WindowOf<Window>, picturePath, std::move(own)})
    {
    }
};
