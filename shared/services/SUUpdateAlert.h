#pragma once
// The update framework's window for an update found by the interactive
// check: which version is available beside the running one, its release
// notes, and the choice between opening the download page and later.
#include "ui_SUUpdateAlert.h"
#include "widgets/OneWindow.h"

#include <QDialog>

struct SUAppcastItem;

class SUUpdateAlert : public QDialog, public OneWindow<SUUpdateAlert>, public Ui::SUUpdateAlert {
    Q_OBJECT
    friend class OneWindow<SUUpdateAlert>;

public:
    // Fills the window for item (notes: the release notes page, "" when
    // there is none) and shows it modally; true when the user chose the
    // download page.
    bool Ask(const SUAppcastItem& item, const QString& notes);

    bool IsOk = false;

protected:
    // Escape is Later.
    void reject() override { PBLater_Action(); }

private:
    explicit SUUpdateAlert(QWidget* parent = nullptr);

    void PBDownload_Action();
    void PBLater_Action();
};
