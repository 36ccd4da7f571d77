/*
 * Builds the fixed-size result dialog: OK only hides it, which ends the modal run. The cancel key
 * is swallowed, so OK is the only way out.
 */
#include "exercise/BilanDlg.h"

#include "core/SabirBasic.h"
#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

#include <QKeyEvent>

namespace exercise {

BilanDlg::BilanDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    setFixedSize(375, 227);
    connect(PBOk, &QPushButton::clicked, this, &QDialog::hide);
    Event_Open();
}

void BilanDlg::Event_Open()
{
    // A height of zero or less means none is set, and the designed height stays.
    if (SabirBasic::state().PBHeight > 0)
        Widgets::SetHeight(PBOk, SabirBasic::state().PBHeight);
}

void BilanDlg::ShowModal() { ModalDialogs::RunModal(*this); }

void BilanDlg::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(e);
}

} // namespace exercise
