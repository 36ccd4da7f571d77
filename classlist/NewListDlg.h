#pragma once
// The new-list dialog: the list's name, its five properties (the school, the
// class room, the school year, the grade and the programme that uses the
// list, each one level of the list folder tree) and the private-list choice.
// It serves New List and the edit of the open list's name and properties.
//
// Callers: Ask() with the values to show; it answers the values confirmed.
#include "classlist/ListProperties.h"
#include "ui_NewListDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>
#include <optional>

namespace classlist {

class NewListDlg : public QDialog, public OneWindow<NewListDlg>, public Ui::NewListDlg {
    Q_OBJECT
    friend class OneWindow<NewListDlg>;

public:
    // Shows the dialog titled title with the values shown; the values
    // confirmed with OK, or nothing when it was cancelled.
    static std::optional<AListModule::ListProperties> Ask(const QString& title,
                                                          const AListModule::ListProperties& shown);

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

    // Shows the dialog modally; returns once it has hidden itself.
    void ShowModal();
    void PBOk_Action();
    void PBCancel_Action();
};

} // namespace classlist
