/*
 * Runs the exercise main window. The series object holds the current operation, the score and the
 * level, and the window turns each step into texts, colours and action buttons. An operation is
 * drawn from a random source made for that operation, answered in the result field and checked; it
 * is then settled as right, retried, or given up. Settling updates the count, the mark, the
 * picture and the graph, and once the count reaches the series length the turn ends and the window
 * is reset for the next pupil. At most one action button is the default at a time, and Return
 * presses it.
 */
#include "exercise/MW.h"

#include "core/AutoLangModule.h"
#include "core/ClassLib.h"
#include "core/SabirBasic.h"
#include "exercise/App.h"
#include "exercise/Graph.h"
#include "exercise/MainMenuBar.h"
#include "exercise/Marks.h"
#include "exercise/Pictures.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Quit.h"
#include "exercise/Turns.h"
#include "widgets/LanguagePopup.h"
#include "widgets/Widgets.h"

#include <QMouseEvent>
#include <QShortcut>

namespace exercise {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(127, 0, 127);
const QColor kWindow(232, 232, 232);
const QColor kAnswerField(245, 245, 245);
// The feedback after a retry is the same text in every language.
const char kWaitingAgain[] = "J'attends ta réponse...";
// Shown in place of a question while no operation is open: when a pupil starts and after giving
// up.
const char kRestingQuestion[] = "A x B = ";

QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont systemFont(int pixels)
{
    QFont font = Widgets::SystemFont();
    font.setPixelSize(pixels);
    return font;
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    // The palette is copied, one role changed and set back, so the widget's other colours stay.
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// A button of the action row: shown, enabled and maybe the default, or none of these.
void offer(QPushButton* button, bool shown, bool isDefault = false)
{
    // A hidden button is also disabled, so the shortcuts and PressDefault never reach it, and only
    // a shown button can be the default.
    button->setVisible(shown);
    button->setEnabled(shown);
    button->setDefault(shown && isDefault);
}

std::unique_ptr<RandomSource> clockRandom()
{
    // Seeded from App::Now in whole seconds, so a clock installed through App::state().Now also
    // fixes the seed.
    return std::make_unique<SeededRandom>(quint64(ClassLib::TotalSeconds(App::Now())));
}

} // namespace

MW::MW(QWidget* parent) : ProgramWindow(&App::Event_CancelClose, parent)
{
    setupUi(this);
    setMenuBar(new MainMenuBar(this));
    // The design's 880 x 529 below the menu bar.
    setFixedSize(880, 529 + menuBar()->sizeHint().height());
    // A replaceable factory: StartExec asks it for a fresh source for each operation.
    NewRandom = clockRandom;

    EFResult->setFont(arial(40, true));
    EFAppreciation->setFont(arial(25, true));
    STNbrOps->setFont(arial(30, true));
    NbrOp->setFont(arial(40, true));
    STAverage->setFont(arial(30, true));
    STMoyenne->setFont(arial(40, true));
    STQuestion->setFont(arial(40, true));
    STLangage->setFont(systemFont(11));
    PPLangage->setFont(systemFont(11));
    STListName->setFont(systemFont(10));
    setColour(NbrOp, QPalette::WindowText, kBlue);
    setColour(STStudentName, QPalette::WindowText, kPurple);
    setColour(EFResult, QPalette::Base, kAnswerField);

    ImageNote->setPixmap(Pictures::Mark(Marks::Picture::Herisson));
    BBStop->setIcon(Pictures::IconStop128x128());
    BBSuivant->setIcon(Pictures::IconGo128x128());
    CnvsHelp->setPixmap(Pictures::IconeHelp24x24());
    CnvsHelp->setCursor(Qt::PointingHandCursor);
    // A press on the help picture goes through eventFilter.
    CnvsHelp->installEventFilter(this);
    CnvsPublicPrivate->setPixmap(Pictures::IconePublic24x24());
    // The privacy picture appears only in evaluation mode, through ShowListPrivacy.
    CnvsPublicPrivate->hide();
    // No action is offered until a pupil can start an operation.
    TurnOffButton();

    // TimerExe adds one second to the series' elapsed time per tick; TimerBlink alternates the
    // next-pupil icon every second.
    TimerExe.setInterval(1000);
    TimerBlink.setInterval(1000);
    connect(&TimerExe, &QTimer::timeout, this, &MW::TimerExe_Action);
    connect(&TimerBlink, &QTimer::timeout, this, &MW::TimerBlink_Action);
    connect(EFResult, &QLineEdit::textChanged, this, &MW::EFResult_TextChange);
    connect(PBStartExec, &QPushButton::clicked, this, &MW::PBStartExec_Action);
    connect(PBStartVerif, &QPushButton::clicked, this, &MW::PBStartVerif_Action);
    connect(PBTryAgain, &QPushButton::clicked, this, &MW::PBTryAgain_Action);
    connect(PBNoTryAgain, &QPushButton::clicked, this, &MW::PBNoTryAgain_Action);
    // The cancel key presses the try-again button, the window's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        // The button is enabled only while it is offered, after a wrong answer.
        if (PBTryAgain->isEnabled())
            PBTryAgain->click();
    });
    // Return presses the action offered as the default, wherever the focus is;
    // the action buttons take no focus, so the answer field keeps the keyboard.
    for (QPushButton* b : {PBStartExec, PBStartVerif, PBTryAgain, PBNoTryAgain})
        b->setFocusPolicy(Qt::NoFocus);
    // Both the main Return key and the keypad Enter key press the default action.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &MW::PressDefault);
    QRadioButton* const levels[] = {RBBasse, RBMoyenne, RBElevee};
    // The array index is the level, 0 to 2, passed to SetLevel; the focus then returns to the
    // answer field.
    for (qint32 level = 0; level < 3; ++level)
        connect(levels[level], &QRadioButton::clicked, this, [this, level] {
            SetLevel(level);
            EFResult->setFocus();
        });
    connect(BBSuivant, &QToolButton::clicked, this, &MW::BBSuivant_Action);
    connect(BBStop, &QToolButton::clicked, this, &MW::BBStop_Action);
    connect(PBEntrainement, &QPushButton::clicked, this, &MW::PBEntrainement_Action);
    connect(PPLangage, &QComboBox::activated, this, &MW::PPLangage_Change);
    Event_Open();
}

MW::~MW() = default;

void MW::Event_Open()
{
    const SabirBasic::State& shared = SabirBasic::state();
    for (QPushButton* b : {PBStartExec, PBStartVerif, PBTryAgain, PBNoTryAgain, PBEntrainement})
        Widgets::SetHeight(b, shared.PBHeight > 0 ? shared.PBHeight : b->height());
    Widgets::SetHeight(PPLangage, shared.ProgBarHeight > 0 ? shared.ProgBarHeight : PPLangage->height());
    setColour(EFAppreciation, QPalette::Base, kWindow);
}

void MW::SetTextColour(const QColor& colour)
{
    setColour(EFResult, QPalette::Text, colour);
    setColour(EFAppreciation, QPalette::Text, colour);
}

void MW::StartExec()
{
    // Nothing happens when no operation can start now, for example when no pupil has been
    // identified.
    if (!App::CanStartOperation())
        return;
    const std::unique_ptr<RandomSource> random = NewRandom();
    const QString question = series.StartExec(*random);
    // The level is fixed from the first operation on; InitStudent enables the level buttons again
    // for the next series.
    for (QRadioButton* b : {RBBasse, RBMoyenne, RBElevee})
        b->setEnabled(false);
    EFAppreciation->clear();
    EFResult->clear();
    STQuestion->setText(question);
    EFAppreciation->setText(QuimbalModule::state().StrExpectingAnswer);
    SetTextColour(kBlack);
    // Check is offered only once the pupil types a number, through EFResult_TextChange.
    TurnOffButton();
}

void MW::PBStartExec_Action()
{
    StartExec();
    EFResult->setFocus();
}

void MW::EFResult_TextChange(const QString& text)
{
    // A numeric text offers Check only while an operation is open; a non-numeric text does not
    // withdraw a Check already offered.
    if (series.OperationOpen && App::CanStartOperation() && ClassLib::IsNumeric(text))
        TurnVerifOn();
}

void MW::PBStartVerif_Action()
{
    const QString answer = EFResult->text();
    const Series::Verdict verdict = series.Check(answer);
    // With no open operation the click changes nothing.
    if (verdict == Series::Verdict::NotOpen)
        return;
    const QuimbalModule::State& t = QuimbalModule::state();
    if (verdict == Series::Verdict::Right) {
        SetTextColour(kBlue);
        EFResult->setText(series.ShownAnswer(verdict, answer));
        EFAppreciation->setText(t.EFAppreciationText1);
        TurnExecOn();
        // DrawGraph settles the operation before its record is completed, and CheckFinish comes
        // last because it may end the series and reset the window.
        DrawGraph();
        series.CompleteRecord();
        CheckFinish();
        return;
    }
    // A wrong answer shows in red and offers a retry or giving up; giving up is the default, so
    // Return gives up and Escape retries.
    SetTextColour(kRed);
    EFResult->setText(series.ShownAnswer(verdict, answer));
    EFAppreciation->setText(t.StrAppreciation);
    TurnTryOn();
}

void MW::PBTryAgain_Action()
{
    // When the series refuses a retry, the window stays as it is.
    if (!series.TryAgain())
        return;
    EFResult->clear();
    EFAppreciation->setText(QString::fromUtf8(kWaitingAgain));
    SetTextColour(kBlack);
    TurnOffButton();
    EFResult->setFocus();
}

void MW::PBNoTryAgain_Action()
{
    if (!series.OperationOpen)
        return;
    EFResult->clear();
    EFAppreciation->clear();
    // The field is cleared first, so Settle in DrawGraph receives an empty answer; the "?" is put
    // in only afterwards.
    series.GiveUp();
    TurnExecOn();
    DrawGraph();
    series.CompleteRecord();
    EFResult->setText(QStringLiteral("?"));
    STQuestion->setText(QString::fromLatin1(kRestingQuestion));
    // The pupil is shown the right result until he draws the next operation.
    // One blank between the number and the words, whether the text begins with one or not.
    EFAppreciation->setText(QString::number(series.OpResult) + QLatin1Char(' ')
                            + QuimbalModule::state().EFAppreciationText2.trimmed());
    SetTextColour(kBlack);
    CheckFinish();
}

void MW::DrawGraph()
{
    // NbrOp takes the count as it is before Settle runs, while the mark is computed from the
    // points and count after it.
    NbrOp->setText(QString::number(series.NbrOps));
    const Series::Step step = series.Settle(EFResult->text());
    STMoyenne->setText(Marks::WindowMark(series.NbrPoints, series.NbrOps));
    Cnvs->AddSegment(step);
    AfficheImage(ImageNote);
}

void MW::CheckFinish()
{
    // With the default length of 10, the series goes on while fewer than 10 operations are settled
    // and closes at the tenth.
    if (series.NbrOps < App::SeriesLength())
        return;
    App::CloseSeries();
    STStudentName->clear();
    SetTextColour(kBlack);
    // The turn ends with its series: the next series is another pupil's.
    App::state().CurrentTurn = App::Turn();
    // InitStudent resets the series and the graph and restarts the blinking; the actions are
    // withdrawn when no pupil can start an operation.
    InitStudent();
    OfferNothingWithoutPupil();
}

void MW::InitCanvas() { Cnvs->InitCanvas(App::SeriesLength()); }

void MW::AfficheImage(QLabel* well)
{
    // An average with no picture leaves the picture already shown.
    if (const std::optional<Marks::Picture> picture = Marks::PictureFor(series.Moyenne))
        well->setPixmap(Pictures::Mark(*picture));
}

void MW::InitStudent()
{
    const QuimbalModule::State& t = QuimbalModule::state();
    PBEntrainement->setText(App::state().ModeEntrainement ? t.PBEntrainemenText1 : t.PBEntrainemenText2);
    EFResult->setText(QStringLiteral("?"));
    STQuestion->setText(QString::fromLatin1(kRestingQuestion));
    EFAppreciation->setText(t.StrReadyForNewExec);
    NbrOp->setText(QStringLiteral("0"));
    STMoyenne->setText(QStringLiteral("?"));
    series.Reset();
    // The canvas is rebuilt for SeriesLength columns, so a changed series length takes effect at
    // the next pupil.
    InitCanvas();
    ImageNote->setPixmap(Pictures::Mark(Marks::Picture::Herisson));
    for (QRadioButton* b : {RBBasse, RBMoyenne, RBElevee})
        b->setEnabled(true);
    // setChecked does not emit clicked, so the series is given level 0 explicitly.
    SetLevel(0);
    RBBasse->setChecked(true);
    TimerBlink.start();
}

void MW::SetLevel(qint32 level)
{
    const QRadioButton* const buttons[] = {RBBasse, RBMoyenne, RBElevee};
    // The level must be 0, 1 or 2, as it indexes the three buttons; the series gets the button's
    // text and that level's maxima.
    series.SetLevel(level, buttons[level]->text(), QuimbalModule::LevelMaxima(level));
}

void MW::TurnExecOn()
{
    offer(PBStartVerif, false);
    offer(PBTryAgain, false);
    offer(PBNoTryAgain, false);
    offer(PBStartExec, true, true);
}

void MW::TurnVerifOn()
{
    offer(PBStartExec, false);
    offer(PBTryAgain, false);
    offer(PBNoTryAgain, false);
    offer(PBStartVerif, true, true);
}

void MW::TurnTryOn()
{
    offer(PBStartExec, false);
    offer(PBStartVerif, false);
    offer(PBTryAgain, true);
    // Try again is shown but not the default, so Return gives up.
    offer(PBNoTryAgain, true, true);
}

void MW::TurnOffButton()
{
    for (QPushButton* b : {PBStartExec, PBStartVerif, PBTryAgain, PBNoTryAgain})
        offer(b, false);
}

void MW::PressDefault()
{
    // The first button that is the default, visible and enabled is pressed; offer makes at most
    // one of them the default.
    for (QPushButton* b : {PBStartExec, PBStartVerif, PBTryAgain, PBNoTryAgain})
        if (b->isDefault() && b->isVisibleTo(this) && b->isEnabled()) {
            b->click();
            return;
        }
}

void MW::TimerExe_Action() { ++series.ElapsedTime; }

void MW::TimerBlink_Action()
{
    IconeOn = !IconeOn;
    const int langage = SabirBasic::state().Langage;
    // Every other tick shows the plain icon. A language without its own text icon keeps the plain
    // icon on the other ticks too.
    if (!IconeOn)
        BBSuivant->setIcon(Pictures::IconGo128x128());
    else if (IsKnownLangage(langage))
        BBSuivant->setIcon(Pictures::IconGoText128x128(langage));
}

void MW::BBSuivant_Action()
{
    App::StopExercice();
    App::LauchNewStudent();
    // The blink stops on the plain icon even if the last tick had shown the text icon.
    TimerBlink.stop();
    BBSuivant->setIcon(Pictures::IconGo128x128());
    if (App::CanStartOperation())
        TurnExecOn();
    else
        TurnOffButton();
}

void MW::BBStop_Action()
{
    SetTextColour(kBlack);
    App::StopExercice();
    // Blinking resumes to invite the next pupil, and no action is offered.
    TimerBlink.start();
    TurnOffButton();
}

void MW::ShowListPrivacy()
{
    CnvsPublicPrivate->setPixmap(QuimbalModule::state().FileCryptageActif ? Pictures::IconePrivate24x24()
                                                                          : Pictures::IconePublic24x24());
    CnvsPublicPrivate->show();
}

void MW::PBEntrainement_Action()
{
    App::State& app = App::state();
    const QuimbalModule::State& t = QuimbalModule::state();
    // Back to training mode: the text changes and the privacy picture is hidden; the open list
    // stays.
    if (!app.ModeEntrainement) {
        app.ModeEntrainement = true;
        PBEntrainement->setText(t.PBEntrainemenText1);
        CnvsPublicPrivate->hide();
        return;
    }
    app.ModeEntrainement = false;
    if (t.AListIsOpen) {
        PBEntrainement->setText(t.PBEntrainemenText2);
        ShowListPrivacy();
        OfferNothingWithoutPupil();
        return;
    }
    // Evaluation needs a list. If opening one fails, the window returns to training mode, and
    // preferences are written only after a list has been opened here.
    PupilList::OpenBinList();
    if (!t.AListIsOpen) {
        PBEntrainement->setText(t.PBEntrainemenText1);
        app.ModeEntrainement = true;
        return;
    }
    PBEntrainement->setText(t.PBEntrainemenText2);
    ShowListPrivacy();
    OfferNothingWithoutPupil();
    App::DoPrefs();
}

void MW::OfferNothingWithoutPupil()
{
    // When an operation can start, the buttons are left as they are.
    if (!App::CanStartOperation())
        TurnOffButton();
}

void MW::PPLangage_Change(int row)
{
    AutoLangModule::ChooseRow(row);
    SabirBasic::SetLangage();
    STLangage->setText(SabirBasic::state().STLangageText);
    AutoLangModule::SetPrefsLangage(*PPLangage);
}

bool MW::eventFilter(QObject* watched, QEvent* e)
{
    // The press on the help picture is consumed after showing help; every other event goes on as
    // usual.
    if (watched == CnvsHelp && e->type() == QEvent::MouseButtonPress) {
        Shell::ShowHelp();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

} // namespace exercise
