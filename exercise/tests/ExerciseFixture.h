#pragma once
// The exercise program in its start-up state, for one test: its module
// installed, its texts in a language, the main window in training mode with
// draws and clock under the test's control, message boxes and dialogs
// scripted, and Documents in a private folder (ProgramFixture). Everything
// is reset again when the test ends.
#include "exercise/Series.h"
#include "testsupport/ProgramFixture.h"
#include "testsupport/TestLists.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class QDialog;

namespace exercise {

class MW;

// Draws from a list of numbers, in order; the low end of the range once it is empty.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<qint32>* draws) : m_draws(draws) {}
    qint32 Draw(qint32 low, qint32 high) override;

private:
    QList<qint32>* m_draws;
};

class ExerciseFixture : public ProgramFixture {
public:
    explicit ExerciseFixture(int langage = 0);

    // The numbers the next draws take: kind (0 to 3), then the two operands.
    QList<qint32> draws;
    // What the clock reads.
    QDateTime now{QDate(2009, 5, 7), QTime(14, 32, 7)};

    MW& window();
    // Draws the operation given (kind, x1, x2) through the new-operation button.
    void Draw(qint32 kind, qint32 x1, qint32 x2);
    // Types an answer and presses the check button.
    void Answer(const QString& answer);
    static QByteArray ReadFile(const QString& path);
    // Opens a class list of pupils ("List1.orv" in the list folder) as the
    // teacher does, private under password when one is given; its path.
    QString OpenList(const QList<Pupil>& pupils, const QString& password = QString());
    // Runs the identification dialog with the actions given; whether the
    // pupil was identified.
    bool Identify(const QList<ModalDialogs::Script::Action>& actions);
};

// Dialog actions for ModalDialogs::Script.
namespace Act {
// Types a password in the password dialog (ask mode) and presses OK.
ModalDialogs::Script::Action TypePassword(const QString& password);
// Types a new password and its confirmation (define mode).
ModalDialogs::Script::Action DefinePassword(const QString& password);
// Presses the dialog's Cancel button.
ModalDialogs::Script::Action Cancel();
// Types the names in the identification dialog and presses OK.
ModalDialogs::Script::Action Identify(const QString& name, const QString& firstName);
// Presses the OK button (the result dialog, the settings dialog).
ModalDialogs::Script::Action PressOk();
} // namespace Act

} // namespace exercise
