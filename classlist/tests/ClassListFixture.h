#pragma once
// The class-list program in its start-up state, for one test: its module
// installed, texts in a language, a pupil table, the marker and empty
// password holders, message boxes and dialogs scripted (print dialogs too),
// addresses for the desktop recorded, and Documents in a private folder.
#include "testsupport/OpenedUrls.h"
#include "testsupport/TestHome.h"
#include "testsupport/TestSupport.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"
#include "widgets/PrintDialogs.h"

#include <QTableWidget>

class ProgramModule;

namespace classlist {

class ClassListFixture {
public:
    explicit ClassListFixture(int langage = 0);
    ~ClassListFixture();
    ClassListFixture(const ClassListFixture&) = delete;
    ClassListFixture& operator=(const ClassListFixture&) = delete;

    TestHome home;
    MessageBoxes::Script boxes;
    ModalDialogs::Script dialogs;
    FileDialogs::Script files;
    PrintDialogs::Script printing;
    OpenedUrls urls;
    QTableWidget table;
    // How often the refresh ran.
    int updates = 0;

    // Adds a pupil record and its row (unsorted), as typed.
    void AddPupil(const QString& name, const QString& firstName, const QString& psw = QStringLiteral("-"));
    // The names of the table's rows, in display order.
    QStringList ShownNames() const;
    // The rows as "name|first name", in display order.
    QStringList ShownRows() const;

private:
    ProgramModule* m_previous;
};

} // namespace classlist
