/*
 * Adds a print size field and a name-formatting box to the library's preferences dialog. The field
 * is an EditNum held to integers from 7 to 99. The arrows step it by one from the number it shows.
 * OK reads that number, clamps it into PrintSize and then hands on to the library's OK.
 * Construction and Init both show PrintSize clamped into that range.
 */
#include "classlist/PrefsDlg.h"

#include "classlist/Pictures.h"
#include "core/ClassLib.h"

#include <iterator>

namespace classlist {

namespace {
// The print size limits.
constexpr int kSmallest = 7;
constexpr int kLargest = 99;
} // namespace

PrefsDlg::PrefsDlg() : PrefsDlgBase(Pictures::Pixmap(QStringLiteral("Icon128")))
{
    Ui::PrefsDlg::setupUi(this);
    PBOk->setGeometry(113, 242, 100, 20);
    PBCancel->setGeometry(308, 242, 100, 20);
    QWidget* const tabs[] = {PPLangage, EFPrintSize, CBFormatName, PBOk, PBCancel};
    // Chains each widget to the next: language, print size, formatting box, OK, Cancel.
    for (size_t k = 1; k < std::size(tabs); ++k)
        QWidget::setTabOrder(tabs[k - 1], tabs[k]);

    EditNum& size = *EFPrintSize;
    size.OnlyInteger = true;
    size.HasMinimum = size.HasMaximum = true;
    size.MinValue = kSmallest;
    size.MaxValue = kLargest;
    size.SilentMode = true;
    size.formatStr = QStringLiteral("#0");

    connect(UDPrintSize, &UpDownArrows::Up, this, &PrefsDlg::UDPrintSize_Up);
    connect(UDPrintSize, &UpDownArrows::Down, this, &PrefsDlg::UDPrintSize_Down);
    ShowPrintSize();
}

// The library places its buttons 10 pixels below the formatting box.
int PrefsDlg::ArrangedButtonsTop() const { return CBFormatName->y() + CBFormatName->height() + 10; }

void PrefsDlg::Init()
{
    PrefsDlgBase::Init();
    ShowPrintSize();
}

void PrefsDlg::ShowPrintSize()
{
    // A print size outside 7 to 99 (a damaged preferences file) shows within them.
    EFPrintSize->Value = qBound(kSmallest, PrintSize, kLargest);
    EFPrintSize->InitField();
}

void PrefsDlg::PBOk_Action()
{
    EFPrintSize->EndEditing();
    // Example: a typed 150 is stored as 99, and a typed 3 as 7.
    PrintSize = qBound(kSmallest, ClassLib::ToInt32(ClassLib::Val(EFPrintSize->text())), kLargest);
    PrefsDlgBase::PBOk_Action();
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

} // namespace classlist
