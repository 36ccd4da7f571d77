/*
 * Asks for one pupil's name and first name. OK keeps the dialog open until both are non-empty and
 * the pair passes AListModule::AcceptStorable; it then sets IsOk and hides, which ends ShowModal's
 * run.
 */
#include "classlist/NewItemDlg.h"

#include "classlist/Storable.h"
#include "core/SabirBasic.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>

namespace classlist {

NewItemDlg::NewItemDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    // Fixed at its layout's size, so the dialog cannot be resized.
    setFixedSize(435, 124);
    connect(PBOk, &QPushButton::clicked, this, &NewItemDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &NewItemDlg::PBCancel_Action);
    // The buttons take the program's common height.
    Event_Open();
}

void NewItemDlg::Event_Open()
{
    Widgets::SetHeight(PBCancel, SabirBasic::state().PBHeight);
    Widgets::SetHeight(PBOk, SabirBasic::state().PBHeight);
}

void NewItemDlg::ShowModal() { ModalDialogs::RunModal(*this); }

void NewItemDlg::PBOk_Action()
{
    // Only the empty text is empty: blanks are a name.
    if (EFName->text().isEmpty() || EFFirstName->text().isEmpty()) {
        MsgBox(QStringLiteral("The name and the firstname should not be empty"));
        return;
    }
    // A refused pair returns without hiding, so the fields can be corrected.
    if (!AListModule::AcceptStorable({EFName->text(), EFFirstName->text()}))
        return;
    IsOk = true;
    hide();
}

void NewItemDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void NewItemDlg::closeEvent(QCloseEvent* e) { e->accept(); }

} // namespace classlist
