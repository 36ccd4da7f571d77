#pragma once
// The updater's event log window: each line the updater logs becomes a new
// last row of its list. Created hidden on first use; nothing shows it, so the
// rows collect unseen for the run.
#include "ui_WEventLog.h"
#include "widgets/OneWindow.h"

#include <QWidget>

class WEventLog : public QWidget, public OneWindow<WEventLog>, public Ui::WEventLog {
    Q_OBJECT
    friend class OneWindow<WEventLog>;

public:
    // The window's own version text.
    static constexpr char kVersion[] = "2.0.0";

    void CheckVersion();

private:
    explicit WEventLog(QWidget* parent = nullptr);
};
