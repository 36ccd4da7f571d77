#pragma once
// The pupil identification of evaluation mode: the pupil gives his name and
// first name, is looked up in the open class list's pupil table, and then
// defines his pupil password (the class list is written again at once) or
// types the one he has. Once identified, the main window gets his row, his
// name as shown and the prefix of his results files, and IsOk is set.
//
// Callers: Init(), ShowModal(), then read IsOk.
#include "ui_GetStudentDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

namespace exercise {

class GetStudentDlg : public QDialog, public OneWindow<GetStudentDlg>, public Ui::GetStudentDlg {
    Q_OBJECT
    friend class OneWindow<GetStudentDlg>;

public:
    // IsOk false, the focus in the name field.
    void Init();
    // Shows the dialog modally; returns once it has hidden itself.
    void ShowModal();
    // The identification of the names typed.
    void PBOk_Action();
    void PBCancel_Action();

    // The last showing identified a pupil.
    bool IsOk = false;
    // The pupil table's row of the pupil matched last.
    qint32 ID = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The prompts of the language in force fit their labels.
    void showEvent(QShowEvent* e) override;
    // Escape is not the Cancel button here: it does nothing.
    void reject() override {}

private:
    explicit GetStudentDlg(QWidget* parent = nullptr);
    void Event_Open();
    // The pupil of row chooses his password, stored in the class list file as
    // it is now; his row of the pupil table then.
    qint32 DefinePassword(qint32 row);
    // The pupil of row types his password; false when he cancels.
    bool AskPassword(qint32 row);
};

} // namespace exercise
