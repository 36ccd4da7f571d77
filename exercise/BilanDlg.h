#pragma once
// The result dialog that closes a pupil's series: the result sentence, the
// picture of the average and an OK button. The caller fills it and shows it.
#include "ui_BilanDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

namespace exercise {

class BilanDlg : public QDialog, public OneWindow<BilanDlg>, public Ui::BilanDlg {
    Q_OBJECT
    friend class OneWindow<BilanDlg>;

public:
    // Shows the dialog modally; returns once the pupil has pressed OK.
    void ShowModal();

protected:
    // Escape does not close the dialog: it has no cancel button, only OK.
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit BilanDlg(QWidget* parent = nullptr);
    void Event_Open();
};

} // namespace exercise
