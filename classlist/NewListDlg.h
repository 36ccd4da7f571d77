#pragma once
// The new-list dialog: the list's name, its five properties (the school, the
// class room, the school year, the grade and the programme that uses the
// list, each one level of the list folder tree) and the private-list choice.
// It serves New List and the edit of the open list's name and properties.
//
// Callers: set the title, IsOk = false, the six fields and the check box;
// then ShowModal() and read IsOk and the fields.
#include "SingleInstance.h"
#include "ui_NewListDlg.h"

#include <QDialog>

class NewListDlg : public QDialog, public SingleInstance<NewListDlg>, public Ui::NewListDlg {
    Q_OBJECT
    friend class SingleInstance<NewListDlg>;

public:
    // Shows the dialog modally; returns once it has hidden itself.
    void ShowModal();

    // Closed with OK and every field valid.
    bool IsOk = false;

protected:
    // The close box counts as Cancel.
    void closeEvent(QCloseEvent* e) override;
    // Escape is not the Cancel button here: it does nothing.
    void reject() override {}
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit NewListDlg(QWidget* parent = nullptr);
    ~NewListDlg() override = default;

    void PBOk_Action();
    void PBCancel_Action();
};
