#include "FindReplaceDlg.h"
#include "ui_FindReplaceDlg.h"

#include "AListModule.h"
#include "Dialogs.h"
#include "PupilTable.h"
#include "SabirBasic.h"
#include "Search.h"
#include "Widgets.h"

#include <QCloseEvent>

FindReplaceDlg::FindReplaceDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::FindReplaceDlg>())
{
    ui->setupUi(this);
    Widgets::UseSystemFont(this);
    setFixedSize(604, 215);
    connect(ui->PBSearchNext, &QPushButton::clicked, this, &FindReplaceDlg::PBSearchNext_Action);
    connect(ui->PBSearchAndReplace, &QPushButton::clicked, this, &FindReplaceDlg::PBSearchAndReplace_Action);
    connect(ui->PBReplaceAll, &QPushButton::clicked, this, &FindReplaceDlg::PBReplaceAll_Action);
    connect(ui->PBClose, &QPushButton::clicked, this, &FindReplaceDlg::PBClose_Action);
    Event_Open();
}

FindReplaceDlg::~FindReplaceDlg() = default;

void FindReplaceDlg::Event_Open()
{
    AListModule::state().CurrentSearchRow = 0;
    AListModule::state().CurrentSearchColumn = PupilTable::Name;
    for (QPushButton* button : {ui->PBSearchNext, ui->PBReplaceAll, ui->PBSearchAndReplace, ui->PBClose})
        Widgets::SetHeight(button, SabirBasic::state().PBHeight);
}

void FindReplaceDlg::ShowModal()
{
    ModalDialogs::RunModal(*this);
}

QLabel* FindReplaceDlg::STStringToFind() const
{
    return ui->STStringToFind;
}

QLabel* FindReplaceDlg::STReplaceByString() const
{
    return ui->STReplaceByString;
}

QLineEdit* FindReplaceDlg::EFStringToFind() const
{
    return ui->EFStringToFind;
}

QLineEdit* FindReplaceDlg::EFReplaceByString() const
{
    return ui->EFReplaceByString;
}

QPushButton* FindReplaceDlg::PBSearchNext() const
{
    return ui->PBSearchNext;
}

QPushButton* FindReplaceDlg::PBSearchAndReplace() const
{
    return ui->PBSearchAndReplace;
}

QPushButton* FindReplaceDlg::PBReplaceAll() const
{
    return ui->PBReplaceAll;
}

QPushButton* FindReplaceDlg::PBClose() const
{
    return ui->PBClose;
}

QRadioButton* FindReplaceDlg::RBField1() const
{
    return ui->RBField1;
}

QRadioButton* FindReplaceDlg::RBField2() const
{
    return ui->RBField2;
}

QRadioButton* FindReplaceDlg::RBFieldAll() const
{
    return ui->RBFieldAll;
}

void FindReplaceDlg::PBSearchNext_Action()
{
    AListModule::SearchNext(ui->EFStringToFind->text(), QString(), false, false);
}

void FindReplaceDlg::PBSearchAndReplace_Action()
{
    AListModule::SearchNext(ui->EFStringToFind->text(), ui->EFReplaceByString->text(), true, false);
}

void FindReplaceDlg::PBReplaceAll_Action()
{
    AListModule::SearchNext(ui->EFStringToFind->text(), ui->EFReplaceByString->text(), true, true);
}

void FindReplaceDlg::PBClose_Action()
{
    hide();
}

void FindReplaceDlg::closeEvent(QCloseEvent* e)
{
    e->accept();
}
