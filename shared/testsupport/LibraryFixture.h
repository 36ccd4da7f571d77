#pragma once
// The library in a program's start-up state, for one test: every window let
// go and every module state reset, the test program installed, the texts in
// a language, a fresh marker and empty password holders, message boxes and
// dialogs scripted, and Documents in a private folder. Everything is reset
// again when the test ends.
#include "testsupport/TestHome.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"

class LibraryFixture {
public:
    explicit LibraryFixture(int langage = 0);
    ~LibraryFixture();
    LibraryFixture(const LibraryFixture&) = delete;
    LibraryFixture& operator=(const LibraryFixture&) = delete;

private:
    // Runs first: the reset before anything of the test is made.
    struct Reset {
        Reset();
    } m_reset;

public:
    TestHome home;
    MessageBoxes::Script boxes;
    ModalDialogs::Script dialogs;
    FileDialogs::Script files;
    TestProgram program;
};
