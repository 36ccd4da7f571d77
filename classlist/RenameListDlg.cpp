/*
 * Runs the rename-list dialog as a modal window that hides itself on OK or Cancel and records
 * which one in IsOk; each activation of the window sets IsOk back to false. When the dialog is
 * resized, the two name fields widen and the Cancel button moves right by however much the dialog
 * exceeds the layout width.
 */
#include "classlist/RenameListDlg.h"

#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

namespace classlist {

namespace {

// The width of the layout, from which the controls that follow the right
// edge keep their distance to it.
constexpr int kLayoutWidth = 435;

} // namespace

RenameListDlg::RenameListDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);

    connect(PBOk, &QPushButton::clicked, this, &RenameListDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &RenameListDlg::PBCancel_Action);
}

void RenameListDlg::ShowModal() { ModalDialogs::RunModal(*this); }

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

void RenameListDlg::Event_Activate() { IsOk = false; }

bool RenameListDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

void RenameListDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // A dialog 500 wide gives dw 65, so both fields become 348 wide and Cancel moves to x 326. A
    // dialog narrower than 435 gives a negative dw, which shrinks the fields and moves Cancel
    // left.
    const int dw = width() - kLayoutWidth;
    for (QLineEdit* field : {EFOldName, EFNewName})
        field->resize(283 + dw, field->height());
    PBCancel->move(261 + dw, PBCancel->y());
}

} // namespace classlist
