#pragma once
// The class-list program's preferences dialog: the library's preferences
// dialog (update check at start, interface language, the hidden calibration
// block and orientation boxes) with the print size of the class list (7 to
// 99, typed or stepped by arrows) and name formatting (form PrefsDlg.ui), and
// its OK and Cancel buttons wider. App::DoPrefs fills PrintSize and the name
// box with the other settings and takes them back only after OK.
#include "ui_PrefsDlg.h"
#include "widgets/OneWindow.h"
#include "widgets/PrefsDlgBase.h"

namespace classlist {

class PrefsDlg : public PrefsDlgBase, public OneWindow<PrefsDlg>, public Ui::PrefsDlg {
    Q_OBJECT
    friend class OneWindow<PrefsDlg>;

public:
    qint32 PrintSize = 0;

    // The library's Init, then the print size.
    void Init() override;

protected:
    // Below the name formatting box.
    int ArrangedButtonsTop() const override;
    // Takes the print size, then the library's OK.
    void PBOk_Action() override;

private:
    PrefsDlg();
    ~PrefsDlg() override = default;

    void UDPrintSize_Up();
    void UDPrintSize_Down();
    // The print size field shows PrintSize, within 7 to 99.
    void ShowPrintSize();
};

} // namespace classlist
