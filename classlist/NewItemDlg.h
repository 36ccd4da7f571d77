#pragma once
// The pupil dialog: the name and first name of one pupil, for adding a pupil
// and for modifying one. OK accepts only when both fields hold text; the
// commands that show it decide what becomes of the texts.
//
// Callers: set both fields, IsOk = false, focus EFName, (to modify) the title;
// then ShowModal() and read IsOk and the fields.
#include "ui_NewItemDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

namespace classlist {

class NewItemDlg : public QDialog, public OneWindow<NewItemDlg>, public Ui::NewItemDlg {
    Q_OBJECT
    friend class OneWindow<NewItemDlg>;

public:
    // Shows the dialog modally; returns once it has hidden itself.
    void ShowModal();

    // Closed with OK and both fields filled.
    bool IsOk = false;

protected:
    // The close box ends the run and leaves IsOk as the caller set it.
    void closeEvent(QCloseEvent* e) override;
    // Escape is not the Cancel button here: it does nothing.
    void reject() override {}

private:
    explicit NewItemDlg(QWidget* parent = nullptr);
    ~NewItemDlg() override = default;

    void PBOk_Action();
    void PBCancel_Action();
    void Event_Open();
};

} // namespace classlist
