/*
 * Runs the settings dialog: the language popup, the update check box, the number of operations per
 * series, and twelve difficulty maxima, each in a label with up and down arrows found by object
 * name. Init fills and lays out the controls from the shared state. Ok and Cancel only set Ok,
 * keep the operation count and hide the dialog, so the caller reads the result after ShowModal.
 */
#include "exercise/PrefsDlg.h"

#include "core/AutoLangModule.h"
#include "core/ClassLib.h"
#include "core/SabirBasic.h"
#include "exercise/MaximaChain.h"
#include "exercise/Pictures.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Series.h"
#include "widgets/Dialogs.h"
#include "widgets/LanguagePopup.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <utility>

namespace exercise {

namespace {

// This order sets the operation indices 0 to 3 used for the object names and the maxima in Init.
constexpr const char* kOps[] = {"Add", "Sub", "Mul", "Div"};

template <class Control>
Control* rowControl(const QDialog* dialog, const char* pattern, int op, int level)
{
    // Example: the pattern "UDMax%1%2" with op 2 and level 1 gives the name "UDMaxMul1"; findChild
    // gives null when no child has that name.
    return dialog->findChild<Control*>(QString::fromLatin1(pattern).arg(QLatin1String(kOps[op])).arg(level));
}

QFont pixels(int size)
{
    QFont font = Widgets::SystemFont();
    font.setPixelSize(size);
    return font;
}

// Places a control at the middle of the strip from 0 to right.
void centreLeftOf(QWidget* control, int right) { control->move(Whole((right - control->width()) / 2.0), control->y()); }

} // namespace

// The window flags ask for a title bar with no window buttons.
PrefsDlg::PrefsDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    setFixedWidth(529);
    for (QWidget* w : {static_cast<QWidget*>(STLangage), static_cast<QWidget*>(PPLangage), static_cast<QWidget*>(PBOk),
                       static_cast<QWidget*>(PBCancel)})
        w->setFont(pixels(11));
    STNbrMaxEssais->setFont(pixels(10));
    for (int level = 0; level < 3; ++level)
        for (int op = 0; op < 4; ++op) {
            RowTitle(op, level)->setFont(pixels(10));
            UpDownArrows* arrows = Arrows(op, level);
            // Each arrow pair captures its own op and level, so one slot serves all twelve.
            connect(arrows, &UpDownArrows::Up, this, [this, op, level] { UDMax_Action(op, level, true); });
            connect(arrows, &UpDownArrows::Down, this, [this, op, level] { UDMax_Action(op, level, false); });
        }
    connect(PBOk, &QPushButton::clicked, this, &PrefsDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &PrefsDlg::PBCancel_Action);
    connect(PPLangage, &QComboBox::activated, this, &PrefsDlg::PPLangage_Change);
    connect(EFNbrMaxExec, &EditNum::ValueChange, this, &PrefsDlg::EFNbrMaxExec_ValueChange);
    Init();
}

QLabel* PrefsDlg::ValueLabel(int op, int level) const { return rowControl<QLabel>(this, "STMax%1%2", op, level); }

QLabel* PrefsDlg::RowTitle(int op, int level) const { return rowControl<QLabel>(this, "STMax%1Text%2", op, level); }

UpDownArrows* PrefsDlg::Arrows(int op, int level) const
{
    return rowControl<UpDownArrows>(this, "UDMax%1%2", op, level);
}

void PrefsDlg::showEvent(QShowEvent* e)
{
    // Start-up makes the dialog for its texts: the picture waits until it shows.
    if (ImageWell1->pixmap().isNull())
        ImageWell1->setPixmap(Pictures::Icon128());
    QDialog::showEvent(e);
}

void PrefsDlg::ShowModal()
{
    // Reloads from the shared state before each modal run, so label edits from a cancelled run are
    // not shown again.
    Init();
    ModalDialogs::RunModal(*this);
}

void PrefsDlg::Init()
{
    const SabirBasic::State& shared = SabirBasic::state();
    AutoLangModule::SetPrefsLangage(*PPLangage);
    setWindowTitle(shared.PrefsDlgTitle);
    STLangage->setText(shared.STLangageText);

    const int pictureLeft = ImageWell1->x();
    PPLangage->resize(120, PPLangage->height());
    for (QWidget* w :
         {static_cast<QWidget*>(STLangage), static_cast<QWidget*>(PPLangage), static_cast<QWidget*>(CBUpdAtStart)})
        centreLeftOf(w, pictureLeft);
    Widgets::SetTop(CBUpdAtStart, 14);
    CBUpdAtStart->show();

    // The field starts from NbrMaxEssais, which PBOk writes back; the range 1 to 50 matches the
    // one the preferences file accepts.
    EFNbrMaxExec->Value = NbrMaxEssais;
    EFNbrMaxExec->MinValue = 1;
    EFNbrMaxExec->HasMinimum = true;
    EFNbrMaxExec->HasMaximum = true;
    EFNbrMaxExec->MaxValue = 50;
    EFNbrMaxExec->OnlyInteger = true;
    EFNbrMaxExec->formatStr = QStringLiteral("#####");
    EFNbrMaxExec->InitField();

    // Heights change only when a button height is known, and the popup takes the progress bar's
    // height.
    if (shared.PBHeight > 0) {
        Widgets::SetHeight(PBOk, shared.PBHeight);
        Widgets::SetHeight(PBCancel, shared.PBHeight);
        Widgets::SetHeight(PPLangage, shared.ProgBarHeight);
    }

    // The vertical layout is a chain: the title sits under the field, the groups under the title,
    // the buttons 15 below the beginner group, and the dialog ends 20 below the buttons. Moving
    // one control moves everything under it.
    Widgets::SetTop(STDifficulty, EFNbrMaxExec->y() + EFNbrMaxExec->height() + 5);
    const int groups = STDifficulty->y() + STDifficulty->height() + 5;
    for (QGroupBox* box : {GBBeginner, GBStandard, GBExpert})
        Widgets::SetTop(box, groups);
    Widgets::SetTop(PBOk, GBBeginner->y() + GBBeginner->height() + 15);
    Widgets::SetTop(PBCancel, PBOk->y());
    setFixedHeight(PBOk->y() + PBOk->height() + 20);

    const QuimbalModule::State& module = QuimbalModule::state();
    const QuimbalModule::LevelValues* const maxima[] = {&module.gAddMax, &module.gSubMax, &module.gMulMax,
                                                        &module.gDivMax};
    for (int level = 0; level < 3; ++level)
        for (int op = 0; op < 4; ++op)
            ValueLabel(op, level)->setText(QString::number((*maxima[op])[size_t(level)]));
}

void PrefsDlg::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    // On losing focus, it records whether a message box is showing. On return, Init runs only when
    // none was, so edits survive a message box, but coming back from another window reloads the
    // shared state.
    if (!isActiveWindow())
        m_boxInFront = MessageBoxes::Showing();
    else if (!std::exchange(m_boxInFront, false))
        Init();
}

void PrefsDlg::FixeLangage()
{
    // Sets the shared language first, so the title and label below are read in the new language.
    SabirBasic::SetLangage();
    setWindowTitle(SabirBasic::state().PrefsDlgTitle);
    STLangage->setText(SabirBasic::state().STLangageText);
    AutoLangModule::SetPrefsLangage(*PPLangage);
}

void PrefsDlg::PBOk_Action()
{
    Ok = true;
    // The field value is kept only on Ok.
    NbrMaxEssais = ClassLib::ToInt32(EFNbrMaxExec->Value);
    hide();
}

void PrefsDlg::PBCancel_Action()
{
    Ok = false;
    hide();
}

void PrefsDlg::PPLangage_Change(int row)
{
    AutoLangModule::ChooseRow(row);
    FixeLangage();
}

void PrefsDlg::EFNbrMaxExec_ValueChange()
{
    // A text that is not a number is put back to LastOkStr.
    if (!EFNbrMaxExec->IsANumber(EFNbrMaxExec->text()))
        EFNbrMaxExec->setText(EFNbrMaxExec->LastOkStr);
}

void PrefsDlg::UDMax_Action(int op, int level, bool up)
{
    MaximaChain::Chain chain;
    // The chain is rebuilt from this operation's three labels, which hold the values being edited.
    for (int l = 0; l < 3; ++l)
        chain[size_t(l)] = ClassLib::ToInt32(ClassLib::Val(ValueLabel(op, l)->text()));
    // Example: with labels 20, 24 and 30 and up at level 0, level 0 becomes 21, level 1 is pushed
    // to 26 and level 2 to 31. A down arrow changes only its own level.
    const MaximaChain::Chain moved = up ? MaximaChain::Up(chain, level) : MaximaChain::Down(chain, level);
    // The labels the arrow writes: its own, and above it the ones an up arrow pushes.
    for (int l = level; l < (up ? 3 : level + 1); ++l)
        ValueLabel(op, l)->setText(QString::number(moved[size_t(l)]));
    update();
}

} // namespace exercise
