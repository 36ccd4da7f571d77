#pragma once
// The settings dialog, opened when evaluation mode has just opened a class
// list: the number of operations of a series (1 to 50), the twelve
// difficulty maxima (four operations at three levels, stepped by arrows),
// the interface language (applied at once) and the update check at start.
// The caller reads Ok, NbrMaxEssais and the controls once it has closed.
#include "ui_PrefsDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

namespace exercise {

class PrefsDlg : public QDialog, public OneWindow<PrefsDlg>, public Ui::PrefsDlg {
    Q_OBJECT
    friend class OneWindow<PrefsDlg>;

public:
    // Shows the dialog modally, filled anew (Init); returns once it has hidden itself.
    void ShowModal();
    // Fills and lays out the dialog from the program's state.
    void Init();
    // Applies the language just chosen to the program and the dialog.
    void FixeLangage();

    void PBOk_Action();
    void PBCancel_Action();
    void PPLangage_Change(int row);
    void EFNbrMaxExec_ValueChange();
    // An arrow of operation op (0 Add, 1 Sub, 2 Mul, 3 Div) at level (0 to 2).
    void UDMax_Action(int op, int level, bool up);

    // The value label, row title and arrows of an operation at a level.
    QLabel* ValueLabel(int op, int level) const;
    QLabel* RowTitle(int op, int level) const;
    UpDownArrows* Arrows(int op, int level) const;

    // Closed with OK.
    bool Ok = false;
    // The number of operations per series, put in by the caller.
    qint32 NbrMaxEssais = 0;

protected:
    // Escape is the Cancel button.
    void reject() override { PBCancel_Action(); }
    // Each time the dialog becomes the active window again it is filled
    // anew (Init): changes not confirmed yet are lost. A box the dialog
    // shows over itself (the number field's warning) is no other window:
    // when it closes, the dialog stays as the box left it.
    void changeEvent(QEvent* e) override;
    // The program picture, drawn when the dialog first shows.
    void showEvent(QShowEvent* e) override;

private:
    explicit PrefsDlg(QWidget* parent = nullptr);

    // The dialog lost the activation to a box it showed.
    bool m_boxInFront = false;
};

} // namespace exercise
