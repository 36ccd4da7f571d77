#include "PrefsDlg.h"

#include "AutoLangModule.h"
#include "ClassLib.h"
#include "ContainerNumEdit.h"
#include "Dialogs.h"
#include "LanguagePopup.h"
#include "Pictures.h"
#include "SabirBasic.h"
#include "Widgets.h"

#include <QEvent>

namespace {
constexpr double kInch = 25.4;
// The print size limits.
constexpr int kSmallest = 7;
constexpr int kLargest = 99;
} // namespace

PrefsDlg::PrefsDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setupUi(this);
    Widgets::UseSystemFont(this);
    QFont small = Widgets::SystemFont();
    small.setPixelSize(11);
    for (QWidget* control : std::initializer_list<QWidget*>{GBScaling, RBInch, RBmm, PBOk, PBCancel, PPLangage,
                                                           STLangage, STOrientation, CBPortrait, CBLandscape})
        control->setFont(small);
    setFixedSize(539, 282);
    QPalette red = Line1->palette();
    red.setColor(QPalette::Window, QColor(0xFF, 0, 0));
    Line1->setPalette(red);
    ImageWell1->setPixmap(Pictures::Pixmap(QStringLiteral("Icon128")));

    EditNum& size = *EFPrintSize;
    size.OnlyInteger = true;
    size.HasMinimum = size.HasMaximum = true;
    size.MinValue = kSmallest;
    size.MaxValue = kLargest;
    size.SilentMode = true;
    size.formatStr = QStringLiteral("#0");

    connect(RBInch, &QRadioButton::clicked, this, &PrefsDlg::RBInch_Action);
    connect(RBmm, &QRadioButton::clicked, this, &PrefsDlg::RBmm_Action);
    connect(PBOk, &QPushButton::clicked, this, &PrefsDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &PrefsDlg::PBCancel_Action);
    connect(PPLangage, &QComboBox::activated, this, &PrefsDlg::PPLangage_Change);
    connect(CBPortrait, &QCheckBox::clicked, this, &PrefsDlg::CBPortrait_Action);
    connect(CBLandscape, &QCheckBox::clicked, this, &PrefsDlg::CBLandscape_Action);
    connect(UDPrintSize, &UpDownArrows::Up, this, &PrefsDlg::UDPrintSize_Up);
    connect(UDPrintSize, &UpDownArrows::Down, this, &PrefsDlg::UDPrintSize_Down);
    connect(NEditA, &ContainerNumEdit::ValueChanged, this, &PrefsDlg::CallValueChange);
    Init();
}

void PrefsDlg::Arrange(bool paperScaling)
{
    for (QWidget* control : std::initializer_list<QWidget*>{GBScaling, NEditA, RBInch, RBmm, Line1})
        control->setVisible(paperScaling);
    if (paperScaling)
        return;
    Widgets::SetTop(PBOk, 144 + CBFormatName->height() + 10);
    Widgets::SetTop(PBCancel, PBOk->y());
    setFixedSize(width(), PBOk->y() + PBOk->height() + 20);
}

void PrefsDlg::ShowLength(qint32 unit)
{
    EditNum& ef = *NEditA->EF;
    const double scale = unit == 1 ? 1 / kInch : 1.0;
    ef.Value = Longueur * scale;
    ef.Pas = 0.5 * scale;
    ef.HasMinimum = ef.HasMaximum = true;
    ef.MinValue = 50 * scale;
    ef.MaxValue = 200 * scale;
    ef.OnlyInteger = false;
    ef.SilentMode = true;
    ef.formatStr = unit == 1 ? QStringLiteral("###.00") : QStringLiteral("###.0");
    ef.EditID = 1;
    ef.Langage = SabirBasic::state().Langage;
    ef.InitField();
    m_fieldUnit = unit;
}

void PrefsDlg::Init()
{
    const SabirBasic::State& t = SabirBasic::state();
    ShowLength(0);
    NEditA->CTTitle->setText(t.STAskLenghtText);
    NEditA->CTUnit->setText(QStringLiteral("(en pouces)"));
    NEditA->TextAlignment = 2;
    NEditA->Layout = 1;
    NEditA->TextFieldWidth = 90;
    NEditA->PaintRect = false;
    NEditA->Resize();
    NEditA->move((width() - NEditA->width()) / 2, 168);

    CBPortrait->setText(t.CBOrientationPortrait);
    CBLandscape->setText(t.CBOrientationLandscape);
    CBPortrait->setChecked(Orientation == 1);
    CBLandscape->setChecked(Orientation != 1);
    AutoLangModule::SetPrefsLangage(*PPLangage);

    setWindowTitle(t.PrefsDlgTitle);
    GBScaling->setTitle(t.GBScalingCaption);
    NEditA->CTTitle->setText(t.STAskLenghtText);
    STLangage->setText(t.STLangageText);
    if (Unit == 0) {
        NEditA->CTUnit->setText(t.InMMUnits);
        RBmm->setText(t.MMUnits);
        RBmm->setChecked(true);
        RBInch->setChecked(false);
    } else if (Unit == 1) {
        NEditA->CTUnit->setText(t.InInchesUnits);
        RBInch->setText(t.InchesUnits);
        RBmm->setChecked(false);
        RBInch->setChecked(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{STOrientation, CBPortrait, CBLandscape})
        control->hide();

    PPLangage->resize(120, PPLangage->height());
    for (QWidget* control : std::initializer_list<QWidget*>{STLangage, PPLangage, CBUpdAtStart})
        control->move((ImageWell1->x() - control->width()) / 2, control->y());
    Widgets::SetTop(CBUpdAtStart, 14);
    Widgets::SetHeight(PBOk, t.PBStandardHeight);
    Widgets::SetHeight(PBCancel, t.PBStandardHeight);
    Widgets::SetHeight(PPLangage, t.ProgBarStandardHeight);
    CBUpdAtStart->show();

    // A print size outside 7 to 99 (a damaged preferences file) shows within them.
    EFPrintSize->Value = qBound(kSmallest, PrintSize, kLargest);
    EFPrintSize->InitField();
}

void PrefsDlg::SelectUnit()
{
    const qint32 unit = RBmm->isChecked() ? 0 : 1;
    ShowLength(unit);
    NEditA->CTUnit->setText(unit == 1 ? SabirBasic::state().InInchesUnits : SabirBasic::state().InMMUnits);
    Unit = unit;
}

void PrefsDlg::FixeLangage()
{
    const SabirBasic::State& t = SabirBasic::state();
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

void PrefsDlg::CallValueChange(qint32 id)
{
    Q_UNUSED(id);
}

void PrefsDlg::ShowModal()
{
    Init();
    ModalDialogs::RunModal(*this);
}

bool PrefsDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Init();
    return QDialog::event(e);
}

void PrefsDlg::RBInch_Action()
{
    RBmm->setChecked(!RBInch->isChecked());
    SelectUnit();
}

void PrefsDlg::RBmm_Action()
{
    RBInch->setChecked(!RBmm->isChecked());
    SelectUnit();
}

void PrefsDlg::PBOk_Action()
{
    EditNum& length = *NEditA->EF;
    length.EndEditing();
    EFPrintSize->EndEditing();
    Ok = true;
    // The field holds the length in the unit it shows.
    if (Unit == 0 || Unit == 1)
        Longueur = m_fieldUnit == 1 ? length.Value * kInch : length.Value;
    PrintSize = qBound(kSmallest, ClassLib::ToInt32(ClassLib::Val(EFPrintSize->text())), kLargest);
    hide();
}

void PrefsDlg::PBCancel_Action()
{
    Ok = false;
    hide();
}

void PrefsDlg::PPLangage_Change(int row)
{
    if (row == 0) {
        SabirBasic::state().Langage = AutoLangModule::GetAutomaticLangage();
    } else {
        AutoLangModule::state().Automatic = false;
        SabirBasic::state().Langage = row - 1;
    }
    FixeLangage();
}

void PrefsDlg::CBPortrait_Action()
{
    Orientation = CBPortrait->isChecked() ? 1 : 2;
    CBLandscape->setChecked(!CBPortrait->isChecked());
}

void PrefsDlg::CBLandscape_Action()
{
    Orientation = CBLandscape->isChecked() ? 2 : 1;
    CBPortrait->setChecked(!CBLandscape->isChecked());
}

void PrefsDlg::UDPrintSize_Up()
{
    EFPrintSize->Set(ClassLib::ToInt32(ClassLib::Val(EFPrintSize->text()) + 1));
    EFPrintSize->LastOkStr = EFPrintSize->text();
    update();
}

void PrefsDlg::UDPrintSize_Down()
{
    EFPrintSize->Set(ClassLib::ToInt32(ClassLib::Val(EFPrintSize->text()) - 1));
    EFPrintSize->LastOkStr = EFPrintSize->text();
    update();
}
