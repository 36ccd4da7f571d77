#pragma once
// A program module for the library's tests: it records what the library asks
// of it (its language routine, the main window shown, the network data read),
// has an about text and pictures of its own and registers the library's
// language routines, as a program's start-up does.
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"

#include <QStringList>

class TestProgram : public ProgramModule {
public:
    TestProgram();
    ~TestProgram() override;

    const TextEncoding* TE() const override { return te; }
    QString StrError() const override { return QStringLiteral("Error"); }
    QString StrForfile() const override { return QStringLiteral("File requesting a password : "); }
    void SetProgramLangage() override { calls << QStringLiteral("Program"); }
    const SabirBasic::LanguageVariant& Variant() const override { return variant; }
    void ReadThisFile(const QString& path) override { filesRead << path; }
    bool WritePreferences() override
    {
        ++preferenceWrites;
        return true;
    }
    ProgramVersion Version() const override { return version; }
    QString ExecutableFile() const override { return executable; }
    QString PictureFile(ProgramPicture picture) const override;
    std::optional<SplashLayout> OwnSplashLayout() const override { return splashLayout; }
    void ShowMainWindow() override { calls << QStringLiteral("ShowMainWindow"); }
    void GetNetworkInterface() override { calls << QStringLiteral("GetNetworkInterface"); }
    QString IPAdress() const override { return ipAdress; }

    // What a program module's SetPassWord does.
    void SetPassWord(const QString& password);

    const TextEncoding* te;
    bool cryptageActif = false;
    SabirBasic::LanguageVariant variant;
    QStringList calls;
    QStringList filesRead;
    int preferenceWrites = 0;
    ProgramVersion version{1, 0, 0, 1};
    // Absolute path of the executable; "" for none.
    QString executable;
    std::optional<SplashLayout> splashLayout;
    QString ipAdress = QStringLiteral("10.1.2.3");

private:
    ProgramModule* m_previous;
};
