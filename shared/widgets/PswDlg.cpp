/*
 * One reused password dialog that shows rows according to the mode: the password row with its OK
 * button, the confirmation row under it, and the old-password row that takes the first row's place
 * in change mode. Ask fills the dialog from a Request, calls Init to lay out the rows for the
 * mode, runs it modally, then takes the accepted password out of ThePsw and empties every field
 * and copy. Each OK action checks what was typed, then either calls Accept, which sets IsOk and
 * hides the dialog to end the modal run, or reshows rows for another try.
 */
#include "widgets/PswDlg.h"

#include "core/ClassLib.h"
#include "core/CryptModule.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <utility>

namespace {

// Captions the language routine fills from kTexts; STPswConfirm and STPswOld go only to labels,
// the others are also kept in the dialog's fields.
struct PswTexts {
    QString StrShowPsw, StrHidePsw, StrEnterPsw, STPswConfirm, STPswOld, StrEnterNewPsw, StrPswChange;
};

// One row per caption: its key name, the PswTexts member it fills, and its text in each of three
// languages.
const TextRow<PswTexts> kTexts[] = {
    {"PswDlg.StrShowPsw",
     &PswTexts::StrShowPsw,
     {"Show password", "Afficher le mot de passe", "Zeigen Sie das Passwort"}},
    {"PswDlg.StrHidePsw",
     &PswTexts::StrHidePsw,
     {"Hide passord", "Cacher le mot de passe", "Verstecken Sie das Passwort"}},
    {"PswDlg.StrEnterPsw",
     &PswTexts::StrEnterPsw,
     {"Enter your password", "Tapez votre mot de passe", "Geben Sie Ihr Passwort"}},
    {"PswDlg.STPswConfirm",
     &PswTexts::STPswConfirm,
     {"Confirm your password", "Confirmez votre mot de passe", "Bestätigen Sie Ihr Passwort"}},
    {"PswDlg.STPswOld",
     &PswTexts::STPswOld,
     {"Enter the old password", "Tapez l'ancien mot de passe", "Geben Sie das alte Passwort"}},
    {"PswDlg.StrEnterNewPsw",
     &PswTexts::StrEnterNewPsw,
     {"Enter your new password", "Tapez votre nouveau mot de passe", "Geben Sie das neue Passwort"}},
    {"PswDlg.StrPswChange",
     &PswTexts::StrPswChange,
     {"Password change", "Changement de mot de passe", "Passwort ändern"}},
};

// Shows or hides a label and its field together, as one row.
void showRow(QWidget* label, QWidget* field, bool show)
{
    label->setVisible(show);
    field->setVisible(show);
}

// Puts every widget of a row at the same top; the dialog uses 14 for the first row and 54 for the
// second.
void moveRow(int top, std::initializer_list<QWidget*> row)
{
    for (QWidget* w : row)
        Widgets::SetTop(w, top);
}

} // namespace

PswDlg::PswDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    setFixedSize(664, 181);

    // Only EFPsw's changes also enable PBPswOk; the confirm and old fields just keep their text
    // for the OK actions to read.
    connect(EFPsw, &QLineEdit::textChanged, this, &PswDlg::EFPsw_TextChange);
    connect(EFPswConfirm, &QLineEdit::textChanged, this, [this](const QString& t) { PassWordConfirm = t; });
    connect(EFPswOld, &QLineEdit::textChanged, this, [this](const QString& t) { PassWordOld = t; });
    connect(PBPswOk, &QPushButton::clicked, this, &PswDlg::PBPswOk_Action);
    connect(PBPswOkConfirm, &QPushButton::clicked, this, &PswDlg::PBPswOkConfirm_Action);
    connect(PBPswOkOld, &QPushButton::clicked, this, &PswDlg::PBPswOkOld_Action);
    connect(PBShowHide, &QPushButton::clicked, this, &PswDlg::PBShowHide_Action);
    connect(PBCancel, &QPushButton::clicked, this, &PswDlg::PBCancel_Action);
    // The filter catches EFPsw's focus-in for EFPsw_GotFocus, since QLineEdit has no signal for
    // it.
    EFPsw->installEventFilter(this);

    // The open event: the dialog starts in define mode.
    Mode = DefineMode;
    // Init reads Mode, so Mode must be set before this call.
    Init();
}

// Resets the dialog for Mode: every field is masked and emptied, button heights come from the
// shared PBHeight, and only one row is shown, the password row in define and ask modes or the
// old-password row in change mode. AlreadyRunning goes back to false, so the next window
// activation runs Init again.
void PswDlg::Init()
{
    for (QLineEdit* field : {EFPsw, EFPswConfirm, EFPswOld})
        field->setEchoMode(QLineEdit::Password);
    PBShowHide->setText(StrShowPsw);
    for (QWidget* button : {PBShowHide, PBPswOk, PBPswOkConfirm, PBCancel, PBPswOkOld})
        Widgets::SetHeight(button, SabirBasic::state().PBHeight);

    if (Mode == DefineMode || Mode == AskMode) {
        // Ask mode starts with a password already defined; define mode does not.
        PassWordDefined = Mode == AskMode;
        STPswEnter->setText(StrEnterPsw);
        // A change-mode use may have hidden the password row.
        showRow(STPswEnter, EFPsw, true);
        STPswConfirm->hide();
        HidePBPswOkConfirm();
        EFPswConfirm->hide();
        STPswOld->hide();
        HidePBPswOkOld();
        EFPswOld->hide();
        EFPsw->clear();
        // Called after the clear, so PBPswOk starts disabled until something is typed.
        ShowPBPswOk();
        EFPsw->setFocus();
        moveRow(14, {STPswEnter, EFPsw, PBPswOk});
    } else if (Mode == ChangeMode) {
        PassWordDefined = true;
        // The label gets the new-password caption now but stays hidden until the old password is
        // checked.
        STPswEnter->setText(StrEnterNewPsw);
        STPswEnter->hide();
        HidePBPswOk();
        EFPsw->hide();
        STPswConfirm->hide();
        HidePBPswOkConfirm();
        EFPswConfirm->hide();
        showRow(STPswOld, EFPswOld, true);
        ShowPBPswOkOld();
        moveRow(14, {STPswOld, EFPswOld, PBPswOkOld});
    }
    EFPsw->clear();
    EFPswConfirm->clear();
    EFPswOld->clear();
    AlreadyRunning = false;
}

// Each hide also disables the button and removes its default status, so Return never presses a
// button that is not shown.
void PswDlg::HidePBPswOk()
{
    PBPswOk->hide();
    PBPswOk->setEnabled(false);
    PBPswOk->setDefault(false);
}

void PswDlg::ShowPBPswOk()
{
    PBPswOk->show();
    // Enabled only when the field holds text, so an empty password can't be submitted from this
    // row.
    PBPswOk->setEnabled(!EFPsw->text().isEmpty());
    PBPswOk->setDefault(true);
}

void PswDlg::HidePBPswOkConfirm()
{
    PBPswOkConfirm->hide();
    PBPswOkConfirm->setEnabled(false);
    PBPswOkConfirm->setDefault(false);
}

void PswDlg::ShowPBPswOkConfirm()
{
    PBPswOkConfirm->show();
    PBPswOkConfirm->setEnabled(true);
    PBPswOkConfirm->setDefault(true);
    // The password row's OK is disabled while the confirmation row is open; typing in EFPsw
    // enables it again through EFPsw_TextChange.
    PBPswOk->setEnabled(false);
}

void PswDlg::HidePBPswOkOld()
{
    PBPswOkOld->hide();
    PBPswOkOld->setEnabled(false);
    PBPswOkOld->setDefault(false);
}

void PswDlg::ShowPBPswOkOld()
{
    PBPswOkOld->show();
    PBPswOkOld->setEnabled(true);
    PBPswOkOld->setDefault(true);
}

// Keeps PassWord in step with the field; the OK actions read PassWord, not the field.
void PswDlg::EFPsw_TextChange()
{
    PassWord = EFPsw->text();
    PBPswOk->setEnabled(!PassWord.isEmpty());
}

// When focus returns to a non-empty password field, PBPswOk is shown and made the default again so
// that Return submits it; its enabled state is left to EFPsw_TextChange.
void PswDlg::EFPsw_GotFocus()
{
    if (EFPsw->text().isEmpty())
        return;
    PBPswOk->show();
    PBPswOk->setDefault(true);
}

// Opens the second row at top 54 under the password row, with an empty confirmation field focused
// and its OK as the default.
void PswDlg::OpenConfirmationRow()
{
    STPswConfirm->show();
    ShowPBPswOkConfirm();
    EFPswConfirm->show();
    EFPswConfirm->clear();
    EFPswConfirm->setFocus();
    moveRow(54, {STPswConfirm, EFPswConfirm, PBPswOkConfirm});
}

void PswDlg::CloseConfirmationRow()
{
    STPswConfirm->hide();
    HidePBPswOkConfirm();
    EFPswConfirm->hide();
}

// Hiding ends the modal run in ShowModal; IsOk tells Ask the result.
void PswDlg::Accept()
{
    IsOk = true;
    hide();
}

void PswDlg::PBPswOk_Action()
{
    // Set first, so window activations from here on, including the one after a message box, no
    // longer reset the dialog through Init.
    AlreadyRunning = true;
    if (Mode == DefineMode) {
        // Define mode only keeps the first entry and asks for it again; the comparison happens in
        // PBPswOkConfirm_Action.
        PassWord1 = PassWord;
        OpenConfirmationRow();
    } else if (Mode == AskMode) {
        PassWord1 = PassWord;
        // With no password needed, the typed one becomes the password; otherwise it must equal
        // ThePsw by ClassLib::TextEquals.
        if (!PassWordNeeded) {
            ThePsw = PassWord1;
            PassWordDefined = true;
            Accept();
        } else if (ClassLib::TextEquals(PassWord1, ThePsw)) {
            if (!SilentMode)
                MsgBox(CryptModule::state().StrGoodPsw, MessageBoxes::kInformationOk, SabirBasic::state().StrOk);
            PassWordDefined = true;
            Accept();
        } else {
            // A wrong password leaves the dialog open, with the field emptied and focused for
            // another try.
            MsgBox(CryptModule::state().StrInvPsw, MessageBoxes::kCautionOk, Program().StrError());
            EFPsw->clear();
            EFPsw->setFocus();
        }
    }
}

void PswDlg::PBPswOkConfirm_Action()
{
    if (Mode != DefineMode)
        return;
    // Both entries come from the stored copies kept by the textChanged handlers.
    PassWord2 = PassWordConfirm;
    PassWord1 = PassWord;
    if (PassWord1.isEmpty()) {
        // The first entry was emptied after the confirmation row opened: an
        // empty password is never accepted, so back to the password row.
        Beep();
        CloseConfirmationRow();
        ShowPBPswOk();
        EFPsw->setFocus();
        return;
    }
    if (ClassLib::TextEquals(PassWord1, PassWord2)) {
        // Matching entries become ThePsw, which Ask takes out after the modal run.
        ThePsw = PassWord1;
        PassWordDefined = true;
        if (!SilentMode)
            MsgBox(CryptModule::state().StrCheckedPsw, MessageBoxes::kInformationOk, CryptModule::state().StrGoodPsw);
        Accept();
        return;
    }
    // On a mismatch the first entry is kept: the password row is shown again holding PassWord1 and
    // the confirmation field is emptied, so only the confirmation has to be typed again.
    Beep();
    MsgBox(CryptModule::state().StrNoPswMatch, MessageBoxes::kCautionOk, Program().StrError());
    HidePBPswOk();
    showRow(STPswEnter, EFPsw, true);
    EFPsw->setText(PassWord1);
    moveRow(14, {STPswEnter, EFPsw, PBPswOk});
    STPswConfirm->show();
    ShowPBPswOkConfirm();
    EFPswConfirm->clear();
    EFPswConfirm->setFocus();
    moveRow(54, {STPswConfirm, EFPswConfirm, PBPswOkConfirm});
}

// In change mode a correct old password turns the dialog into define mode with PassWordDefined
// false, so the new password is typed and confirmed as a fresh definition; a wrong one empties the
// old field for another try.
void PswDlg::PBPswOkOld_Action()
{
    if (Mode != ChangeMode)
        return;
    PassWord1 = PassWordOld;
    if (ClassLib::TextEquals(PassWord1, ThePsw)) {
        if (!SilentMode)
            MsgBox(CryptModule::state().StrGoodPsw, MessageBoxes::kInformationOk, SabirBasic::state().StrOk);
        HidePBPswOkOld();
        showRow(STPswOld, EFPswOld, false);
        PassWordDefined = false;
        Mode = DefineMode;
        STPswEnter->show();
        ShowPBPswOk();
        EFPsw->show();
        EFPsw->clear();
        EFPsw->setFocus();
        CloseConfirmationRow();
        return;
    }
    Beep();
    MsgBox(CryptModule::state().StrNoPswMatch, MessageBoxes::kCautionOk, Program().StrError());
    EFPswOld->clear();
    EFPswOld->setFocus();
}

void PswDlg::PBShowHide_Action()
{
    // masked is true when the fields are shown now and are about to be masked; EFPsw's mode
    // decides for all three. Example: fields in Password mode give masked false, so all three
    // switch to Normal and the button reads StrHidePsw.
    const bool masked = EFPsw->echoMode() != QLineEdit::Password;
    const QLineEdit::EchoMode mode = masked ? QLineEdit::Password : QLineEdit::Normal;
    for (QLineEdit* field : {EFPsw, EFPswConfirm, EFPswOld})
        field->setEchoMode(mode);
    PBShowHide->setText(masked ? StrShowPsw : StrHidePsw);
}

void PswDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void PswDlg::Event_Activate()
{
    // Once the password row was confirmed, an activation (the user back from
    // another window, a message box gone) leaves the dialog as it was: the
    // toolkit gives the focus back to the field that had it, and Return
    // presses the default button of its row, as before.
    if (AlreadyRunning)
        return;
    // Until then, each activation resets the rows through Init and puts the focus in EFPsw.
    Init();
    EFPsw->setFocus();
}

bool PswDlg::event(QEvent* e)
{
    // Activation is handled before the event goes on unchanged to QDialog.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

bool PswDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == EFPsw && e->type() == QEvent::FocusIn)
        EFPsw_GotFocus();
    return QDialog::eventFilter(watched, e);
}

void PswDlg::closeEvent(QCloseEvent* e)
{
    // However the window is closed, it never answers a stale acceptance.
    PBCancel_Action();
    e->accept();
}

// Places the file line midway in the space between the password field and the show/hide button, 20
// pixels in from each side. Example: field top 14 and height 22, button top 100, line height 16:
// the gap is 100-14-22-16 = 48, so the line's top is 36+24 = 60, leaving 24 above and 24 below.
// The text is the program's StrForfile followed by name.
void PswDlg::ShowFileName(const QString& name, bool show)
{
    QLabel* line = STForFile;
    if (!show) {
        line->hide();
        return;
    }
    const int fieldBottom = EFPsw->y() + EFPsw->height();
    const int gap = PBShowHide->y() - EFPsw->y() - EFPsw->height() - line->height();
    line->setGeometry(20, fieldBottom + gap / 2, width() - 40, line->height());
    line->setText(Program().StrForfile() + name);
    line->show();
}

// texts and cancel serve only as two distinct addresses, one for each Set call. The texts are
// applied only for a known language, while the Cancel caption is applied every time. Each lambda
// captures its texts by value, so they outlive this call.
void PswDlg::SetPswLangage()
{
    // The dialog is made when a password is first asked: the texts wait for it.
    static const char texts = 0, cancel = 0;
    const int lang = SabirBasic::state().Langage;
    if (IsKnownLangage(lang)) {
        PswTexts t;
        ApplyTexts<PswTexts>(t, kTexts, lang, SabirBasic::Overrides());
        Set(&texts, [t](PswDlg& dlg) {
            dlg.StrShowPsw = t.StrShowPsw;
            dlg.StrHidePsw = t.StrHidePsw;
            dlg.StrEnterPsw = t.StrEnterPsw;
            dlg.StrEnterNewPsw = t.StrEnterNewPsw;
            dlg.StrPswChange = t.StrPswChange;
            dlg.STPswEnter->setText(t.StrEnterPsw);
            dlg.STPswConfirm->setText(t.STPswConfirm);
            dlg.STPswOld->setText(t.STPswOld);
        });
    }
    Set(&cancel, [text = SabirBasic::state().StrCancel](PswDlg& dlg) { dlg.PBCancel->setText(text); });
}

void PswDlg::ShowModal() { ModalDialogs::RunModal(*this); }

// IsOk is reset first, so an acceptance from an earlier use can't carry over. SilentMode is set
// after Init and holds for the whole run, so no success boxes appear; boxes for a wrong or
// mismatched password still show.
std::optional<QString> PswDlg::Ask(const Request& request)
{
    PswDlg& dlg = Instance();
    dlg.IsOk = false;
    dlg.PassWordNeeded = request.needed;
    dlg.setWindowTitle(request.title);
    dlg.Mode = request.mode;
    dlg.ThePsw = request.current;
    dlg.Init();
    dlg.SilentMode = true;
    dlg.ShowFileName(request.fileName.value_or(QString()), request.fileName.has_value());
    dlg.ShowModal();
    // The file line is hidden again after the run; with show false the text passed is not used.
    if (request.fileName)
        dlg.ShowFileName(QStringLiteral(" "), false);
    // No clear copy of a password stays in the dialog between uses.
    const QString accepted = std::exchange(dlg.ThePsw, QString());
    for (QLineEdit* field : {dlg.EFPsw, dlg.EFPswConfirm, dlg.EFPswOld})
        field->clear();
    for (QString* copy : {&dlg.PassWord, &dlg.PassWord1, &dlg.PassWordConfirm, &dlg.PassWord2, &dlg.PassWordOld})
        copy->clear();
    // A cancel returns nothing even when ThePsw held a value, such as request.current in ask mode.
    if (!dlg.IsOk)
        return std::nullopt;
    return accepted;
}

void PswDlg::Register() { SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::PswDlg, &PswDlg::SetPswLangage); }
