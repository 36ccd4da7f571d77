#pragma once
// A program module for the library's tests: it records what the library asks
// of it, carries the statistics program's wording of the shared texts and
// registers the library's language routines, as a program's start-up does.
#include "ProgramModule.h"
#include "SabirBasic.h"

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

    // What a program module's SetPassWord does.
    void SetPassWord(const QString& password);

    const TextEncoding* te;
    bool cryptageActif = false;
    SabirBasic::LanguageVariant variant;
    QStringList calls;
    QStringList filesRead;
    int preferenceWrites = 0;

private:
    ProgramModule* m_previous;
};
