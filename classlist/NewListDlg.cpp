#include "NewListDlg.h"
#include "ui_NewListDlg.h"

#include "AListModule.h"
#include "Dialogs.h"
#include "ListFolders.h"
#include "MessageBox.h"
#include "SabirBasic.h"
#include "Widgets.h"

#include <QCloseEvent>

namespace {

// The size of the layout, from which the controls that follow an edge keep
// their distance to it.
constexpr int kLayoutWidth = 590;
constexpr int kLayoutHeight = 223;

} // namespace

NewListDlg::NewListDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      ui(std::make_unique<Ui::NewListDlg>())
{
    ui->setupUi(this);
    Widgets::UseSystemFont(this);

    connect(ui->PBOk, &QPushButton::clicked, this, &NewListDlg::PBOk_Action);
    connect(ui->PBCancel, &QPushButton::clicked, this, &NewListDlg::PBCancel_Action);

    // The open event.
    Widgets::SetHeight(ui->PBCancel, SabirBasic::state().PBHeight);
    Widgets::SetHeight(ui->PBOk, SabirBasic::state().PBHeight);
}

NewListDlg::~NewListDlg() = default;

QLabel* NewListDlg::STListName() const { return ui->STListName; }
QLineEdit* NewListDlg::EFListName() const { return ui->EFListName; }
QPushButton* NewListDlg::PBOk() const { return ui->PBOk; }
QPushButton* NewListDlg::PBCancel() const { return ui->PBCancel; }
QCheckBox* NewListDlg::CBCrypted() const { return ui->CBCrypted; }
QLabel* NewListDlg::STUsedByPrg() const { return ui->STUsedByPrg; }
QLineEdit* NewListDlg::EFProgramme() const { return ui->EFProgramme; }
QLabel* NewListDlg::STYear() const { return ui->STYear; }
QLineEdit* NewListDlg::EFYear() const { return ui->EFYear; }
QLabel* NewListDlg::STGrade() const { return ui->STGrade; }
QLineEdit* NewListDlg::EFGrade() const { return ui->EFGrade; }
QLineEdit* NewListDlg::EFSchool() const { return ui->EFSchool; }
QLabel* NewListDlg::STSchool() const { return ui->STSchool; }
QLineEdit* NewListDlg::EFClassRoom() const { return ui->EFClassRoom; }
QLabel* NewListDlg::STClassRoom() const { return ui->STClassRoom; }

void NewListDlg::ShowModal()
{
    ModalDialogs::RunModal(*this);
}

void NewListDlg::PBOk_Action()
{
    // The list name only has to be there; each property names one folder of
    // the list folder tree, so it must be exactly one folder name.
    const QLineEdit* fields[] = {ui->EFListName, ui->EFSchool, ui->EFClassRoom,
                                 ui->EFYear, ui->EFGrade, ui->EFProgramme};
    for (const QLineEdit* field : fields) {
        if (field->text().isEmpty()) {
            MsgBox(AListModule::state().StrNoEmptyNames);
            return;
        }
    }
    for (const QLineEdit* field : fields) {
        if (field != ui->EFListName && !AListModule::IsFolderName(field->text())) {
            MsgBox(SabirBasic::state().StrInvalidName + QStringLiteral(": ") + field->text());
            return;
        }
    }
    IsOk = true;
    hide();
}

void NewListDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void NewListDlg::closeEvent(QCloseEvent* e)
{
    PBCancel_Action();
    e->accept();
}

void NewListDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int dw = width() - kLayoutWidth;
    const int dh = height() - kLayoutHeight;
    ui->EFListName->resize(384 + dw, ui->EFListName->height());
    ui->PBOk->move(100, 183 + dh);
    ui->PBCancel->move(410 + dw, 183 + dh);
}
