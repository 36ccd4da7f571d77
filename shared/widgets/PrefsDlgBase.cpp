/*
 * Builds the shared preferences dialog from its form and keeps its controls in step with the
 * public properties. Init, run at construction, by ShowModal and at each activation, copies
 * Longueur, Unit and Orientation into the controls. The handlers write unit and orientation
 * choices back at once, while Longueur is converted back from the length field only when OK is
 * pressed.
 */
#include "widgets/PrefsDlgBase.h"

#include "core/AutoLangModule.h"
#include "core/SabirBasic.h"
#include "widgets/ContainerNumEdit.h"
#include "widgets/Dialogs.h"
#include "widgets/LanguagePopup.h"
#include "widgets/Widgets.h"

#include <QEvent>

namespace {
constexpr double kInch = 25.4;
// The length field's limits in millimetres.
constexpr double kShortest = 50;
constexpr double kLongest = 200;
// The top of the length block in the dialog.
constexpr int kLengthTop = 168;
} // namespace

PrefsDlgBase::PrefsDlgBase(const QPixmap& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    for (QWidget* control : std::initializer_list<QWidget*>{GBScaling, RBInch, RBmm, PBOk, PBCancel, PPLangage,
                                                            STLangage, STOrientation, CBPortrait, CBLandscape})
        Widgets::SetFontSize(control, 11);
    // The size is fixed at the form's size before Arrange may shrink the height.
    setFixedSize(width(), height());
    // Line1 is painted red through its Window colour; Arrange hides it together with the
    // calibration block.
    QPalette red = Line1->palette();
    red.setColor(QPalette::Window, QColor(0xFF, 0, 0));
    Line1->setPalette(red);
    ImageWell1->setPixmap(picture);

    connect(RBInch, &QRadioButton::clicked, this, &PrefsDlgBase::RBInch_Action);
    connect(RBmm, &QRadioButton::clicked, this, &PrefsDlgBase::RBmm_Action);
    connect(PBOk, &QPushButton::clicked, this, &PrefsDlgBase::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &PrefsDlgBase::PBCancel_Action);
    connect(PPLangage, &QComboBox::activated, this, &PrefsDlgBase::PPLangage_Change);
    connect(CBPortrait, &QCheckBox::clicked, this, &PrefsDlgBase::CBPortrait_Action);
    connect(CBLandscape, &QCheckBox::clicked, this, &PrefsDlgBase::CBLandscape_Action);
    connect(NEditA, &ContainerNumEdit::ValueChanged, this, &PrefsDlgBase::CallValueChange);
    Init();
}

void PrefsDlgBase::Arrange(bool paperScaling)
{
    for (QWidget* control : std::initializer_list<QWidget*>{GBScaling, NEditA, RBInch, RBmm, Line1})
        control->setVisible(paperScaling);
    if (paperScaling)
        return;
    Widgets::SetTop(PBOk, ArrangedButtonsTop());
    Widgets::SetTop(PBCancel, PBOk->y());
    setFixedSize(width(), PBOk->y() + PBOk->height() + 20);
}

void PrefsDlgBase::ShowLength(qint32 unit)
{
    EditNum& ef = *NEditA->EF;
    // Example: Longueur 100 mm shown in inches gives a value of about 3.94, a step of about 0.0197
    // and limits of about 1.97 to 7.87; in millimetres all stay as they are.
    const double scale = unit == 1 ? 1 / kInch : 1.0;
    ef.Value = Longueur * scale;
    ef.Pas = 0.5 * scale;
    ef.HasMinimum = ef.HasMaximum = true;
    ef.MinValue = kShortest * scale;
    ef.MaxValue = kLongest * scale;
    ef.OnlyInteger = false;
    ef.SilentMode = true;
    ef.formatStr = unit == 1 ? QStringLiteral("###.00") : QStringLiteral("###.0");
    ef.EditID = 1;
    ef.Langage = SabirBasic::state().Langage;
    ef.InitField();
    m_fieldUnit = unit;
    // The text is taken after InitField, so it is what the field actually shows; PBOk_Action
    // compares against it to tell an edited length from an untouched one.
    m_lengthShown = ef.text();
}

void PrefsDlgBase::Init()
{
    const SabirBasic::State& t = SabirBasic::state();
    // The field shows the length in the unit the radio buttons will show.
    ShowLength(Unit == 1 ? 1 : 0);
    NEditA->CTTitle->setText(t.STAskLenghtText);
    NEditA->CTUnit->setText(QStringLiteral("(en pouces)"));
    NEditA->TextAlignment = 2;
    NEditA->Layout = 1;
    NEditA->TextFieldWidth = 90;
    NEditA->PaintRect = false;
    NEditA->Resize();
    NEditA->move((width() - NEditA->width()) / 2, kLengthTop);

    CBPortrait->setText(t.CBOrientationPortrait);
    CBLandscape->setText(t.CBOrientationLandscape);
    CBPortrait->setChecked(Orientation == 1);
    // Any Orientation other than 1, including the initial 0, checks landscape.
    CBLandscape->setChecked(Orientation != 1);
    AutoLangModule::SetPrefsLangage(*PPLangage);

    setWindowTitle(t.PrefsDlgTitle);
    GBScaling->setTitle(t.GBScalingCaption);
    STLangage->setText(t.STLangageText);
    // Both unit buttons in the current language, whichever is selected.
    RBmm->setText(t.MMUnits);
    RBInch->setText(t.InchesUnits);
    // A Unit other than 0 or 1 leaves the radio buttons and the unit caption as they were.
    if (Unit == 0) {
        NEditA->CTUnit->setText(t.InMMUnits);
        RBmm->setChecked(true);
        RBInch->setChecked(false);
    } else if (Unit == 1) {
        NEditA->CTUnit->setText(t.InInchesUnits);
        RBmm->setChecked(false);
        RBInch->setChecked(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{STOrientation, CBPortrait, CBLandscape})
        control->hide();

    PPLangage->resize(120, PPLangage->height());
    for (QWidget* control : std::initializer_list<QWidget*>{STLangage, PPLangage, CBUpdAtStart})
        control->move((ImageWell1->x() - control->width()) / 2, control->y());
    Widgets::SetTop(CBUpdAtStart, 14);
    // The standard heights come with the first language applied; the dialog
    // made before it keeps the heights of its form.
    if (t.PBStandardHeight > 0) {
        Widgets::SetHeight(PBOk, t.PBStandardHeight);
        Widgets::SetHeight(PBCancel, t.PBStandardHeight);
    }
    if (t.ProgBarStandardHeight > 0)
        Widgets::SetHeight(PPLangage, t.ProgBarStandardHeight);
    CBUpdAtStart->show();
}

void PrefsDlgBase::SelectUnit()
{
    // The unit is read from the radio buttons rather than from Unit, so this must run after a
    // handler has set both buttons.
    const qint32 unit = RBmm->isChecked() ? 0 : 1;
    ShowLength(unit);
    NEditA->CTUnit->setText(unit == 1 ? SabirBasic::state().InInchesUnits : SabirBasic::state().InMMUnits);
    Unit = unit;
}

void PrefsDlgBase::FixeLangage()
{
    const SabirBasic::State& t = SabirBasic::state();
    // t is read after SetLangage, so the captions set below are the ones the state holds once the
    // language is applied.
    SabirBasic::SetLangage();
    setWindowTitle(t.PrefsDlgTitle);
    GBScaling->setTitle(t.GBScalingCaption);
    NEditA->CTTitle->setText(t.STAskLenghtText);
    STLangage->setText(t.STLangageText);
    RBmm->setText(t.MMUnits);
    RBInch->setText(t.InchesUnits);
    AutoLangModule::SetPrefsLangage(*PPLangage);
    STOrientation->setText(t.STOrientationText);
    CBPortrait->setText(t.CBOrientationPortrait);
    CBLandscape->setText(t.CBOrientationLandscape);
}

void PrefsDlgBase::CallValueChange(qint32 id) { Q_UNUSED(id); }

void PrefsDlgBase::ShowModal()
{
    // Init runs here so that properties set after construction reach the controls before the
    // dialog opens.
    Init();
    ModalDialogs::RunModal(*this);
}

bool PrefsDlgBase::event(QEvent* e)
{
    // Init runs before QDialog handles the activation, so a dialog brought back to the front shows
    // the properties again; a length typed but not confirmed is reset to Longueur.
    if (e->type() == QEvent::WindowActivate)
        Init();
    return QDialog::event(e);
}

void PrefsDlgBase::RBInch_Action()
{
    // The two unit buttons are kept exclusive here, and then the field is redrawn in the chosen
    // unit.
    RBmm->setChecked(!RBInch->isChecked());
    SelectUnit();
}

void PrefsDlgBase::RBmm_Action()
{
    RBInch->setChecked(!RBmm->isChecked());
    SelectUnit();
}

void PrefsDlgBase::PBOk_Action()
{
    EditNum& length = *NEditA->EF;
    // EndEditing comes first so that text still being typed reaches Value. An edited field is
    // converted back to millimetres: 4.00 shown in inches becomes 4.00 × 25.4 = 101.6.
    length.EndEditing();
    Ok = true;
    // The field holds the length in the unit it shows; a field left as it was
    // filled gives the length back as it came, outside the limits or not.
    if ((Unit == 0 || Unit == 1) && length.text() != m_lengthShown)
        Longueur = m_fieldUnit == 1 ? length.Value * kInch : length.Value;
    hide();
}

void PrefsDlgBase::PBCancel_Action()
{
    Ok = false;
    hide();
}

void PrefsDlgBase::PPLangage_Change(int row)
{
    // The row is applied before FixeLangage relabels the dialog, since FixeLangage reads the
    // language state.
    AutoLangModule::ChooseRow(row);
    FixeLangage();
}

void PrefsDlgBase::CBPortrait_Action()
{
    // Unchecking portrait selects landscape and the reverse, so the pair stays with one box
    // checked.
    Orientation = CBPortrait->isChecked() ? 1 : 2;
    CBLandscape->setChecked(!CBPortrait->isChecked());
}

void PrefsDlgBase::CBLandscape_Action()
{
    Orientation = CBLandscape->isChecked() ? 2 : 1;
    CBPortrait->setChecked(!CBLandscape->isChecked());
}
