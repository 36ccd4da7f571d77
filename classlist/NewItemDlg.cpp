#include "NewItemDlg.h"
#include "ui_NewItemDlg.h"

#include "Dialogs.h"
#include "MessageBox.h"
#include "SabirBasic.h"
#include "Widgets.h"

#include <QCloseEvent>

NewItemDlg::NewItemDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      ui(std::make_unique<Ui::NewItemDlg>())
{
    ui->setupUi(this);
    Widgets::UseSystemFont(this);
    setFixedSize(435, 124);
    connect(ui->PBOk, &QPushButton::clicked, this, &NewItemDlg::PBOk_Action);
    connect(ui->PBCancel, &QPushButton::clicked, this, &NewItemDlg::PBCancel_Action);
    Event_Open();
}

NewItemDlg::~NewItemDlg() = default;

void NewItemDlg::Event_Open()
{
    Widgets::SetHeight(ui->PBCancel, SabirBasic::state().PBHeight);
    Widgets::SetHeight(ui->PBOk, SabirBasic::state().PBHeight);
}

void NewItemDlg::ShowModal()
{
    ModalDialogs::RunModal(*this);
}

QLabel* NewItemDlg::STName() const
{
    return ui->STName;
}

QLabel* NewItemDlg::STFirstName() const
{
    return ui->STFirstName;
}

QLineEdit* NewItemDlg::EFName() const
{
    return ui->EFName;
}

QLineEdit* NewItemDlg::EFFirstName() const
{
    return ui->EFFirstName;
}

QPushButton* NewItemDlg::PBOk() const
{
    return ui->PBOk;
}

QPushButton* NewItemDlg::PBCancel() const
{
    return ui->PBCancel;
}

void NewItemDlg::PBOk_Action()
{
    // Only the empty text is empty: blanks are a name.
    if (ui->EFName->text().isEmpty() || ui->EFFirstName->text().isEmpty()) {
        MsgBox(QStringLiteral("The name and the firstname should not be empty"));
        return;
    }
    IsOk = true;
    hide();
}

void NewItemDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void NewItemDlg::closeEvent(QCloseEvent* e)
{
    e->accept();
}
