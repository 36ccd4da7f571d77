#include "RenameListDlg.h"
#include "ui_RenameListDlg.h"

#include "Dialogs.h"
#include "Widgets.h"

namespace {

// The width of the layout, from which the controls that follow the right
// edge keep their distance to it.
constexpr int kLayoutWidth = 435;

} // namespace

RenameListDlg::RenameListDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      ui(std::make_unique<Ui::RenameListDlg>())
{
    ui->setupUi(this);
    Widgets::UseSystemFont(this);

    connect(ui->PBOk, &QPushButton::clicked, this, &RenameListDlg::PBOk_Action);
    connect(ui->PBCancel, &QPushButton::clicked, this, &RenameListDlg::PBCancel_Action);
}

RenameListDlg::~RenameListDlg() = default;

QLabel* RenameListDlg::STOldName() const { return ui->STOldName; }
QLabel* RenameListDlg::STNewName() const { return ui->STNewName; }
QLineEdit* RenameListDlg::EFOldName() const { return ui->EFOldName; }
QLineEdit* RenameListDlg::EFNewName() const { return ui->EFNewName; }
QPushButton* RenameListDlg::PBOk() const { return ui->PBOk; }
QPushButton* RenameListDlg::PBCancel() const { return ui->PBCancel; }
QLabel* RenameListDlg::STOldNickName() const { return ui->STOldNickName; }
QLineEdit* RenameListDlg::EFOldNickname() const { return ui->EFOldNickname; }
QLineEdit* RenameListDlg::EFNewNickname() const { return ui->EFNewNickname; }
QLabel* RenameListDlg::STNewNickName() const { return ui->STNewNickName; }

void RenameListDlg::ShowModal()
{
    ModalDialogs::RunModal(*this);
}

void RenameListDlg::PBOk_Action()
{
    IsOk = true;
    hide();
}

void RenameListDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void RenameListDlg::Event_Activate()
{
    IsOk = false;
}

bool RenameListDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

void RenameListDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int dw = width() - kLayoutWidth;
    for (QLineEdit* field : {ui->EFOldName, ui->EFNewName})
        field->resize(283 + dw, field->height());
    ui->PBCancel->move(261 + dw, ui->PBCancel->y());
}
