#pragma once
// The preferences dialog the programs share: the update check at start, the
// interface language (applied to the whole program as soon as it is picked),
// the program's picture, OK and Cancel. It also holds a screen calibration
// block (a reference length in millimetres or inches, measured against a red
// line of 500 pixels) and two paper orientation boxes that act as a pair;
// every Init hides the orientation boxes, and start-up hides the calibration
// block (Arrange). The settings it shows are copies: the program's
// preferences command fills them before ShowModal and takes them back only
// after OK. Return is OK, Escape is Cancel; there is no close box.
//
// A program's dialog derives from it, as its one instance (OneWindow),
// names its picture and where OK and Cancel go without the calibration block,
// and may add controls of its own: it fills them in an Init of its own after
// this one and takes their values in a PBOk_Action of its own before this one.
// Each activation runs Init, so the dialog always shows the properties.
//
// The program's language routine captions OK, Cancel and the update box.
#include "ui_PrefsDlgBase.h"

#include <QDialog>

class PrefsDlgBase : public QDialog, public Ui::PrefsDlgBase {
    Q_OBJECT

public:
    // Closed with OK.
    bool Ok = false;
    // The reference length in millimetres and the unit it is shown in (0 mm, 1 inches).
    double Longueur = 0;
    qint32 Unit = 0;
    // 1 portrait, 2 landscape.
    qint32 Orientation = 0;

    // Start-up's arrangement: the calibration block shown, or hidden with OK,
    // Cancel and the dialog's bottom moved up.
    void Arrange(bool paperScaling);
    // Fills the dialog from its properties and the current texts, and lays
    // out the language and update controls left of the picture.
    virtual void Init();
    // The length field in the unit of the radio buttons, which becomes Unit.
    void SelectUnit();
    // Applies the language to the whole program and relabels the dialog.
    void FixeLangage();
    // A numeric field's value changed; nothing to do here.
    void CallValueChange(qint32 id);
    // Shows the dialog modally; returns once OK or Cancel hid it.
    void ShowModal();

protected:
    explicit PrefsDlgBase(const QPixmap& picture, QWidget* parent = nullptr);

    // The top of OK and Cancel once start-up has hidden the calibration block.
    virtual int ArrangedButtonsTop() const = 0;
    // Takes the length, sets Ok and hides the dialog.
    virtual void PBOk_Action();

    bool event(QEvent* e) override;
    // Escape is Cancel.
    void reject() override { PBCancel_Action(); }

private:
    void RBInch_Action();
    void RBmm_Action();
    void PBCancel_Action();
    void PPLangage_Change(int row);
    void CBPortrait_Action();
    void CBLandscape_Action();
    // Shows Longueur in unit (0 mm, 1 inches) with the limits of 50 to 200 mm.
    void ShowLength(qint32 unit);

    // The unit the length field shows, and the text it was filled with.
    qint32 m_fieldUnit = 0;
    QString m_lengthShown;
};
