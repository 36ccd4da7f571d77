#pragma once
// The statistics program's preferences dialog: the library's preferences
// dialog as it is, with the program's picture. What the teacher sees once
// start-up has arranged it (Arrange(false)): the update check box, the
// language label and popup, the picture, OK and Cancel, 539 x 195. The
// calibration length (Longueur, Unit) and the paper orientation still pass
// through it hidden; App::DoPrefs fills them with the update box before
// ShowModal and takes them back after OK.
#include "widgets/OneWindow.h"
#include "widgets/PrefsDlgBase.h"

namespace statistics {

class PrefsDlg : public PrefsDlgBase, public OneWindow<PrefsDlg> {
    Q_OBJECT
    friend class OneWindow<PrefsDlg>;

protected:
    // Below the language popup and the picture.
    int ArrangedButtonsTop() const override;

private:
    PrefsDlg();
    ~PrefsDlg() override = default;
};

} // namespace statistics
