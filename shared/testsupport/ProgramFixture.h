#pragma once
// A program in its start-up state, for one test (LibraryFixture): the
// program's start-up run as the teacher starts it, the splash window sent
// away, and the program's module installed until the test ends, when
// everything is reset and the module in place before is put back. Each
// program's fixture is made of it and its own steps.
#include "testsupport/LibraryFixture.h"

#include <QString>

class ProgramModule;

namespace ShellStartup {
struct Program;
}

class ProgramFixture : public LibraryFixture {
public:
    ~ProgramFixture();

    // The folder of class lists under Documents.
    QString ListFolder() const;

protected:
    explicit ProgramFixture(int langage);

    // The process start-up and the open event of program; then the splash
    // window sent away, its box about the update framework (not beside the
    // tests) forgotten, and the texts in langage.
    void Start(const ShellStartup::Program& program, int langage);

private:
    ProgramModule* m_previous = nullptr;
};
