#pragma once
// A program module for the library's tests, made through every program's
// (ShellProgram.h) of a small program of its own: its open list and
// application object, its about text and pictures of its own. It records
// what a program answers with its windows and files (its language routine,
// a recent file opened, the main window shown, the network data read, the
// preferences written), and registers the library's language routines, as a
// program's start-up does.
#include "core/SabirBasic.h"
#include "services/ShellProgram.h"

#include <QStringList>

// What the test program's module is made of, made before it.
struct TestProgramState {
    ListModule::State list;
    ShellState app;
    SabirBasic::LanguageVariant variant;
};

class TestProgram : public TestProgramState, public ShellProgram {
public:
    TestProgram();
    ~TestProgram() override;

    void SetProgramLangage() override { calls << QStringLiteral("Program"); }
    void ReadThisFile(const QString& path) override { filesRead << path; }
    QString ExecutableFile() const override { return executable; }
    void ShowMainWindow() override { calls << QStringLiteral("ShowMainWindow"); }
    void GetNetworkInterface() override { calls << QStringLiteral("GetNetworkInterface"); }

    // What a program module's SetPassWord does.
    void SetPassWord(const QString& password);

    QStringList calls;
    QStringList filesRead;
    int preferenceWrites = 0;
    // Absolute path of the executable; "" for none.
    QString executable;

private:
    ProgramModule* m_previous;
};
