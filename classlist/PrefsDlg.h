#pragma once
// The preferences dialog: the update check at start, the interface language
// (applied to the whole program as soon as it is picked), the print size of
// the class list (7 to 99) and name formatting. It also holds a screen
// calibration block and two paper orientation boxes, which this program
// keeps hidden. The settings it shows are copies (App::DoPrefs fills them and
// takes them back only after OK).
//
// Start-up arranges it once (Arrange); each showing runs Init, and so does
// each activation while it is open.
#include "SingleInstance.h"
#include "ui_PrefsDlg.h"

#include <QDialog>

class PrefsDlg : public QDialog, public SingleInstance<PrefsDlg>, public Ui::PrefsDlg {
    Q_OBJECT
    friend class SingleInstance<PrefsDlg>;

public:
    // Closed with OK.
    bool Ok = false;
    // The reference length in millimetres and its unit (0 mm, 1 inches).
    double Longueur = 0;
    qint32 Unit = 0;
    // 1 portrait, 2 landscape.
    qint32 Orientation = 0;
    qint32 PrintSize = 0;

    // Start-up's arrangement: the calibration block shown or hidden, and OK,
    // Cancel and the dialog's height below the name formatting box without it.
    void Arrange(bool paperScaling);
    // Fills the dialog from its properties and the current texts.
    void Init();
    // The length field in the unit of the radio buttons.
    void SelectUnit();
    // Applies the language to the whole program and relabels the dialog.
    void FixeLangage();
    // A numeric field's value changed; nothing to do here.
    void CallValueChange(qint32 id);
    // Shows the dialog modally; returns once OK or Cancel hid it.
    void ShowModal();

protected:
    bool event(QEvent* e) override;
    // Escape is Cancel.
    void reject() override { PBCancel_Action(); }

private:
    explicit PrefsDlg(QWidget* parent = nullptr);
    ~PrefsDlg() override = default;

    void RBInch_Action();
    void RBmm_Action();
    void PBOk_Action();
    void PBCancel_Action();
    void PPLangage_Change(int row);
    void CBPortrait_Action();
    void CBLandscape_Action();
    void UDPrintSize_Up();
    void UDPrintSize_Down();
    // Shows the length in unit (0 mm, 1 inches) with its limits.
    void ShowLength(qint32 unit);

    // The unit the length field shows.
    qint32 m_fieldUnit = 0;
};
