#pragma once
// The password dialog: asks the password of a private list (ask mode),
// defines a new password typed twice (define mode), or changes one, the old
// password first (change mode). It checks what is typed and hands the
// accepted password back in ThePsw; it applies none.
//
// Callers make one Request and read the accepted password from Ask(); the
// dialog keeps its values for the next use.
#include "ui_PswDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>
#include <optional>

class PswDlg : public QDialog, public OneWindow<PswDlg>, public Ui::PswDlg {
    Q_OBJECT
    friend class OneWindow<PswDlg>;

public:
    enum { DefineMode = 0, ChangeMode = 1, AskMode = 2 };

    // One use of the dialog.
    struct Request {
        qint32 mode = AskMode;
        QString title;
        // Ask mode: the typed password must equal current; otherwise any
        // non-empty password is accepted.
        bool needed = false;
        // The password held now, in clear (ask and change modes).
        QString current;
        // The file that asks, shown under the password field; none when unset.
        std::optional<QString> fileName;
    };
    // Shows the dialog for request, silently (no confirmation boxes); the
    // password accepted, or nothing when the user cancelled. The dialog keeps
    // no clear copy of a password afterwards.
    static std::optional<QString> Ask(const Request& request);

    // Registers SetPswLangage as the dialog's language routine; programs that
    // ask passwords call it once at start-up.
    static void Register();

    void Init();
    void ShowFileName(const QString& name, bool show);
    // The texts of the language set, on the dialog now or once it is made.
    static void SetPswLangage();
    // Shows the dialog modally; returns once it has hidden itself.
    void ShowModal();

    void HidePBPswOk();
    void ShowPBPswOk();
    void HidePBPswOkConfirm();
    void ShowPBPswOkConfirm();
    void HidePBPswOkOld();
    void ShowPBPswOkOld();

    QString PassWord;
    bool PassWordDefined = false;
    qint32 Mode = DefineMode;
    bool AlreadyRunning = false;
    QString ThePsw;
    bool IsOk = false;
    bool SilentMode = false;
    bool PassWordNeeded = false;
    QString StrShowPsw, StrEnterPsw, StrEnterNewPsw, StrHidePsw, StrPswChange;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Escape is not the Cancel button here: it does nothing.
    void reject() override {}

private:
    explicit PswDlg(QWidget* parent = nullptr);
    ~PswDlg() override = default;

    void EFPsw_TextChange();
    void EFPsw_GotFocus();
    void PBPswOk_Action();
    void PBPswOkConfirm_Action();
    void PBPswOkOld_Action();
    void PBShowHide_Action();
    void PBCancel_Action();
    void Event_Activate();
    void OpenConfirmationRow();
    void CloseConfirmationRow();
    void Accept();

    QString PassWord1, PassWordConfirm, PassWord2, PassWordOld;
};
