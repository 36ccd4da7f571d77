#pragma once
// The rename-list dialog: the current name and nickname of a list, read only,
// and the new ones, with OK and Cancel. The program keeps it in the interface
// language but no command shows it.
#include "ui_RenameListDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

namespace classlist {

class RenameListDlg : public QDialog, public OneWindow<RenameListDlg>, public Ui::RenameListDlg {
    Q_OBJECT
    friend class OneWindow<RenameListDlg>;

public:
    // Shows the dialog modally; returns once it has hidden itself.
    void ShowModal();

    // Closed with OK; every showing starts unconfirmed.
    bool IsOk = false;

protected:
    bool event(QEvent* e) override;
    // Escape is the Cancel button.
    void reject() override { PBCancel_Action(); }
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit RenameListDlg(QWidget* parent = nullptr);
    ~RenameListDlg() override = default;

    void PBOk_Action();
    void PBCancel_Action();
    void Event_Activate();
};

} // namespace classlist
