#pragma once
// The about box of the Help menu's About command: the program's picture, the
// local IP address, the version, the copyright line, the about text, a link
// to the maker's site with its hint, a contact line with a mail link, and the
// operating system's name and version. Init fills and lays it out each time
// it becomes active, so every showing reflects the current language; OK hides
// it (Return presses OK; Escape does not). Every showing puts the keyboard
// on OK, so Return hides the box rather than breaking a line of its text.
//
// The update hint and the site link are shown or hidden by the program's
// GetNetworkInterface (NetworkData), never by Init; the lines below keep
// their places either way.
#include "ui_AboutDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

class AboutDlg : public QDialog, public OneWindow<AboutDlg>, public Ui::AboutDlg {
    Q_OBJECT
    friend class OneWindow<AboutDlg>;

public:
    // Fills the texts and lays out the lines from the site link down.
    void Init();
    // Shows the box modally; returns once OK has hidden it.
    void ShowModal();

    // The link presses: open the site page or the contact mail; false: no
    // drag follows and the box stays open.
    bool STURL_MouseDown(int x, int y);
    bool STmailName_MouseDown(int x, int y);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Escape presses no button.
    void reject() override {}

private:
    explicit AboutDlg(QWidget* parent = nullptr);

    void PBOk_Action();
    void STSystem_Open();
    void STSystemName_Open();
    void Event_Activate();
};
