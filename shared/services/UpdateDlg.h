#pragma once
// The update dialog: a page loaded from the web, a blinking "please wait"
// label, a progress bar for the page, and Yes, No, Ok and Abort buttons that
// hide the window and leave the answer in IsOk. No command shows it (the
// update check runs through the framework); the update texts routine creates
// it, hidden, to caption it, and its timer runs from then on.
#include "ui_UpdateDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>
#include <QTimer>

class UpdateDlg : public QDialog, public OneWindow<UpdateDlg>, public Ui::UpdateDlg {
    Q_OBJECT
    friend class OneWindow<UpdateDlg>;

public:
    // The dialog's own version text.
    static constexpr char kVersion[] = "2.0.0";

    // Shows the dialog modally; returns once a button has hidden it.
    void ShowModal();

    // Whether version text versionA is below versionB: fields a.b.c count
    // a × 10^w + b + 0.c, w one more than the longer second field; texts of
    // fewer than three fields give false and, the first time only, a box.
    bool IsVersionLessThan(const QString& versionA, const QString& versionB);
    void CheckVersion();

    // The page's load reports.
    void HTMLViewer1_Error(int errorNumber, const QString& message);
    void HTMLViewer1_DocumentProgressChanged(const QString& url, int percentage);

    // The page failed to load (set False on an error).
    bool NoError = false;
    // The address the page view loads on each activation.
    QString WebAdress;
    // True after Yes, false after No, Ok or Abort.
    bool IsOk = false;
    // The bad-format message of IsVersionLessThan was shown.
    bool MsgAlreadyPublished = false;

    // Blinks STProgramIsUpdate every second.
    QTimer TimerUpdate;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Escape presses no button.
    void reject() override {}

private:
    explicit UpdateDlg(QWidget* parent = nullptr);

    void Event_Open();
    void Event_Activate();
    void TimerUpdate_Action();
    void Answer(bool isOk);
};
