#pragma once
// The exercise main window, where pupils work: the pupil's name, the
// feedback line, the operation and the answer field, the action buttons, the
// count and the mark, the progress graph, the level buttons, the language
// popup, the mark picture, the help icon, the next-pupil and stop buttons,
// the mode button and the open class list's name and privacy. It holds the
// running series (Series) and shows what its rules decide. One window
// (Instance()), created hidden on first use and kept until quit; its close
// box quits the program (ProgramWindow.h, Quit.h).
#include "exercise/Series.h"
#include "ui_MW.h"
#include "widgets/OneWindow.h"
#include "widgets/ProgramWindow.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace exercise {

class MW : public ProgramWindow, public OneWindow<MW>, public Ui::MW {
    Q_OBJECT
    friend class OneWindow<MW>;

public:
    // The series in progress.
    Series series;
    // Makes the random generator of each draw: by default one seeded with
    // the clock's whole seconds.
    std::function<std::unique_ptr<RandomSource>()> NewRandom;
    // Counts the pupil's seconds; blinks the next-pupil button.
    QTimer TimerExe;
    QTimer TimerBlink;

    // The identified pupil's row in the pupil table and his results file prefix.
    qint32 ID = 0;
    QString PrefixName;
    // The pupil table changed since the pupil list text file was written.
    bool LBStudentsChanged = false;
    // The blinking button shows the picture with its text.
    bool IconeOn = false;

    // Operations and answers.
    void StartExec();
    void PBStartExec_Action();
    void EFResult_TextChange(const QString& text);
    void PBStartVerif_Action();
    void PBTryAgain_Action();
    void PBNoTryAgain_Action();
    // The close of an operation: the count, mark, record, graph and picture;
    // then the end of the series once it holds all its operations.
    void DrawGraph();
    void CheckFinish();

    // The graph, the mark picture and the series reset.
    void InitCanvas();
    void AfficheImage(QLabel* well);
    void InitStudent();
    // The level buttons: level 0, 1 or 2 with its maxima.
    void SetLevel(qint32 level);

    // The four states of the action buttons.
    void TurnExecOn();
    void TurnVerifOn();
    void TurnTryOn();
    void TurnOffButton();
    // Return: the offered default action button is pressed.
    void PressDefault();
    // No action button is offered while no pupil may work (evaluation mode
    // without an identified pupil).
    void OfferNothingWithoutPupil();

    void TimerExe_Action();
    void TimerBlink_Action();
    void BBSuivant_Action();
    void BBStop_Action();
    void PBEntrainement_Action();
    void PPLangage_Change(int row);
    // The public or private picture of the open list, shown.
    void ShowListPrivacy();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit MW(QWidget* parent = nullptr);
    ~MW() override;

    void Event_Open();
    // Blue, red or black answer field and feedback line.
    void SetTextColour(const QColor& colour);
};

} // namespace exercise
