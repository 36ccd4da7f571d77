#include "PswDlg.h"
#include "ui_PswDlg.h"

#include "ClassLib.h"
#include "CryptModule.h"
#include "Dialogs.h"
#include "MessageBox.h"
#include "ProgramModule.h"
#include "SabirBasic.h"
#include "TextTable.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <utility>

namespace {

struct PswTexts {
    QString StrShowPsw, StrHidePsw, StrEnterPsw, STPswConfirm, STPswOld, StrEnterNewPsw, StrPswChange;
};

const TextRow<PswTexts> kTexts[] = {
    {"PswDlg.StrShowPsw", &PswTexts::StrShowPsw,
     {"Show password", "Afficher le mot de passe", "Zeigen Sie das Passwort"}},
    {"PswDlg.StrHidePsw", &PswTexts::StrHidePsw,
     {"Hide passord", "Cacher le mot de passe", "Verstecken Sie das Passwort"}},
    {"PswDlg.StrEnterPsw", &PswTexts::StrEnterPsw,
     {"Enter your password", "Tapez votre mot de passe", "Geben Sie Ihr Passwort"}},
    {"PswDlg.STPswConfirm", &PswTexts::STPswConfirm,
     {"Confirm your password", "Confirmez votre mot de passe", "Bestätigen Sie Ihr Passwort"}},
    {"PswDlg.STPswOld", &PswTexts::STPswOld,
     {"Enter the old password", "Tapez l'ancien mot de passe", "Geben Sie das alte Passwort"}},
    {"PswDlg.StrEnterNewPsw", &PswTexts::StrEnterNewPsw,
     {"Enter your new password", "Tapez votre nouveau mot de passe", "Geben Sie das neue Passwort"}},
    {"PswDlg.StrPswChange", &PswTexts::StrPswChange,
     {"Password change", "Changement de mot de passe", "Passwort ändern"}},
};

void showRow(QWidget* label, QWidget* field, bool show)
{
    label->setVisible(show);
    field->setVisible(show);
}

void moveRow(int top, std::initializer_list<QWidget*> row)
{
    for (QWidget* w : row)
        Widgets::SetTop(w, top);
}

} // namespace

PswDlg::PswDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(std::make_unique<Ui::PswDlg>())
{
    ui->setupUi(this);
    Widgets::UseSystemFont(this);
    setFixedSize(664, 181);

    connect(ui->EFPsw, &QLineEdit::textChanged, this, &PswDlg::EFPsw_TextChange);
    connect(ui->EFPswConfirm, &QLineEdit::textChanged, this, [this](const QString& t) { PassWordConfirm = t; });
    connect(ui->EFPswOld, &QLineEdit::textChanged, this, [this](const QString& t) { PassWordOld = t; });
    connect(ui->PBPswOk, &QPushButton::clicked, this, &PswDlg::PBPswOk_Action);
    connect(ui->PBPswOkConfirm, &QPushButton::clicked, this, &PswDlg::PBPswOkConfirm_Action);
    connect(ui->PBPswOkOld, &QPushButton::clicked, this, &PswDlg::PBPswOkOld_Action);
    connect(ui->PBShowHide, &QPushButton::clicked, this, &PswDlg::PBShowHide_Action);
    connect(ui->PBCancel, &QPushButton::clicked, this, &PswDlg::PBCancel_Action);
    ui->EFPsw->installEventFilter(this);

    // The open event: the dialog starts in define mode.
    Mode = DefineMode;
    Init();
}

PswDlg::~PswDlg() = default;

void PswDlg::Init()
{
    for (QLineEdit* field : {ui->EFPsw, ui->EFPswConfirm, ui->EFPswOld})
        field->setEchoMode(QLineEdit::Password);
    ui->PBShowHide->setText(StrShowPsw);
    for (QWidget* button : {ui->PBShowHide, ui->PBPswOk, ui->PBPswOkConfirm, ui->PBCancel, ui->PBPswOkOld})
        Widgets::SetHeight(button, SabirBasic::state().PBHeight);

    if (Mode == DefineMode || Mode == AskMode) {
        PassWordDefined = Mode == AskMode;
        ui->STPswEnter->setText(StrEnterPsw);
        // A change-mode use may have hidden the password row.
        showRow(ui->STPswEnter, ui->EFPsw, true);
        ui->STPswConfirm->hide();
        HidePBPswOkConfirm();
        ui->EFPswConfirm->hide();
        ui->STPswOld->hide();
        HidePBPswOkOld();
        ui->EFPswOld->hide();
        ui->EFPsw->clear();
        ShowPBPswOk();
        ui->EFPsw->setFocus();
        moveRow(14, {ui->STPswEnter, ui->EFPsw, ui->PBPswOk});
    } else if (Mode == ChangeMode) {
        PassWordDefined = true;
        ui->STPswEnter->setText(StrEnterNewPsw);
        ui->STPswEnter->hide();
        HidePBPswOk();
        ui->EFPsw->hide();
        ui->STPswConfirm->hide();
        HidePBPswOkConfirm();
        ui->EFPswConfirm->hide();
        showRow(ui->STPswOld, ui->EFPswOld, true);
        ShowPBPswOkOld();
        moveRow(14, {ui->STPswOld, ui->EFPswOld, ui->PBPswOkOld});
    }
    ui->EFPsw->clear();
    ui->EFPswConfirm->clear();
    ui->EFPswOld->clear();
    AlreadyRunning = false;
}

void PswDlg::HidePBPswOk()
{
    ui->PBPswOk->hide();
    ui->PBPswOk->setEnabled(false);
    ui->PBPswOk->setDefault(false);
}

void PswDlg::ShowPBPswOk()
{
    ui->PBPswOk->show();
    ui->PBPswOk->setEnabled(!ui->EFPsw->text().isEmpty());
    ui->PBPswOk->setDefault(true);
}

void PswDlg::HidePBPswOkConfirm()
{
    ui->PBPswOkConfirm->hide();
    ui->PBPswOkConfirm->setEnabled(false);
    ui->PBPswOkConfirm->setDefault(false);
}

void PswDlg::ShowPBPswOkConfirm()
{
    ui->PBPswOkConfirm->show();
    ui->PBPswOkConfirm->setEnabled(true);
    ui->PBPswOkConfirm->setDefault(true);
    ui->PBPswOk->setEnabled(false);
}

void PswDlg::HidePBPswOkOld()
{
    ui->PBPswOkOld->hide();
    ui->PBPswOkOld->setEnabled(false);
    ui->PBPswOkOld->setDefault(false);
}

void PswDlg::ShowPBPswOkOld()
{
    ui->PBPswOkOld->show();
    ui->PBPswOkOld->setEnabled(true);
    ui->PBPswOkOld->setDefault(true);
}

void PswDlg::EFPsw_TextChange()
{
    PassWord = ui->EFPsw->text();
    ui->PBPswOk->setEnabled(!PassWord.isEmpty());
}

void PswDlg::EFPsw_GotFocus()
{
    if (ui->EFPsw->text().isEmpty())
        return;
    ui->PBPswOk->show();
    ui->PBPswOk->setDefault(true);
}

void PswDlg::OpenConfirmationRow()
{
    ui->STPswConfirm->show();
    ShowPBPswOkConfirm();
    ui->EFPswConfirm->show();
    ui->EFPswConfirm->clear();
    ui->EFPswConfirm->setFocus();
    moveRow(54, {ui->STPswConfirm, ui->EFPswConfirm, ui->PBPswOkConfirm});
}

void PswDlg::CloseConfirmationRow()
{
    ui->STPswConfirm->hide();
    HidePBPswOkConfirm();
    ui->EFPswConfirm->hide();
}

void PswDlg::Accept()
{
    IsOk = true;
    hide();
}

void PswDlg::PBPswOk_Action()
{
    AlreadyRunning = true;
    if (Mode == DefineMode) {
        PassWord1 = PassWord;
        OpenConfirmationRow();
    } else if (Mode == AskMode) {
        PassWord1 = PassWord;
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
            MsgBox(CryptModule::state().StrInvPsw, MessageBoxes::kCautionOk, Program().StrError());
            ui->EFPsw->clear();
            ui->EFPsw->setFocus();
        }
    }
}

void PswDlg::PBPswOkConfirm_Action()
{
    if (Mode != DefineMode)
        return;
    PassWord2 = PassWordConfirm;
    PassWord1 = PassWord;
    if (PassWord1.isEmpty()) {
        // The first entry was emptied after the confirmation row opened: an
        // empty password is never accepted, so back to the password row.
        Beep();
        CloseConfirmationRow();
        ShowPBPswOk();
        ui->EFPsw->setFocus();
        return;
    }
    if (ClassLib::TextEquals(PassWord1, PassWord2)) {
        ThePsw = PassWord1;
        PassWordDefined = true;
        if (!SilentMode)
            MsgBox(CryptModule::state().StrCheckedPsw, MessageBoxes::kInformationOk, CryptModule::state().StrGoodPsw);
        Accept();
        return;
    }
    Beep();
    MsgBox(CryptModule::state().StrNoPswMatch, MessageBoxes::kCautionOk, Program().StrError());
    HidePBPswOk();
    showRow(ui->STPswEnter, ui->EFPsw, true);
    ui->EFPsw->setText(PassWord1);
    moveRow(14, {ui->STPswEnter, ui->EFPsw, ui->PBPswOk});
    ui->STPswConfirm->show();
    ShowPBPswOkConfirm();
    ui->EFPswConfirm->clear();
    ui->EFPswConfirm->setFocus();
    moveRow(54, {ui->STPswConfirm, ui->EFPswConfirm, ui->PBPswOkConfirm});
}

void PswDlg::PBPswOkOld_Action()
{
    if (Mode != ChangeMode)
        return;
    PassWord1 = PassWordOld;
    if (ClassLib::TextEquals(PassWord1, ThePsw)) {
        if (!SilentMode)
            MsgBox(CryptModule::state().StrGoodPsw, MessageBoxes::kInformationOk, SabirBasic::state().StrOk);
        HidePBPswOkOld();
        showRow(ui->STPswOld, ui->EFPswOld, false);
        PassWordDefined = false;
        Mode = DefineMode;
        ui->STPswEnter->show();
        ShowPBPswOk();
        ui->EFPsw->show();
        ui->EFPsw->clear();
        ui->EFPsw->setFocus();
        CloseConfirmationRow();
        return;
    }
    Beep();
    MsgBox(CryptModule::state().StrNoPswMatch, MessageBoxes::kCautionOk, Program().StrError());
    ui->EFPswOld->clear();
    ui->EFPswOld->setFocus();
}

void PswDlg::PBShowHide_Action()
{
    const bool masked = ui->EFPsw->echoMode() != QLineEdit::Password;
    const QLineEdit::EchoMode mode = masked ? QLineEdit::Password : QLineEdit::Normal;
    for (QLineEdit* field : {ui->EFPsw, ui->EFPswConfirm, ui->EFPswOld})
        field->setEchoMode(mode);
    ui->PBShowHide->setText(masked ? StrShowPsw : StrHidePsw);
}

void PswDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void PswDlg::Event_Activate()
{
    if (!AlreadyRunning)
        Init();
    ui->EFPsw->setFocus();
}

bool PswDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

bool PswDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->EFPsw && e->type() == QEvent::FocusIn)
        EFPsw_GotFocus();
    return QDialog::eventFilter(watched, e);
}

void PswDlg::closeEvent(QCloseEvent* e)
{
    // However the window is closed, it never answers a stale acceptance.
    PBCancel_Action();
    e->accept();
}

void PswDlg::ShowFileName(const QString& name, bool show)
{
    QLabel* line = ui->STForFile;
    if (!show) {
        line->hide();
        return;
    }
    const int fieldBottom = ui->EFPsw->y() + ui->EFPsw->height();
    const int gap = ui->PBShowHide->y() - ui->EFPsw->y() - ui->EFPsw->height() - line->height();
    line->setGeometry(20, fieldBottom + gap / 2, width() - 40, line->height());
    line->setText(Program().StrForfile() + name);
    line->show();
}

void PswDlg::SetPswLangage()
{
    const int lang = SabirBasic::state().Langage;
    if (IsKnownLangage(lang)) {
        PswTexts t;
        ApplyTexts<PswTexts>(t, kTexts, lang, SabirBasic::Overrides());
        StrShowPsw = t.StrShowPsw;
        StrHidePsw = t.StrHidePsw;
        StrEnterPsw = t.StrEnterPsw;
        StrEnterNewPsw = t.StrEnterNewPsw;
        StrPswChange = t.StrPswChange;
        ui->STPswEnter->setText(t.StrEnterPsw);
        ui->STPswConfirm->setText(t.STPswConfirm);
        ui->STPswOld->setText(t.STPswOld);
    }
    ui->PBCancel->setText(SabirBasic::state().StrCancel);
}

void PswDlg::ShowModal()
{
    ModalDialogs::RunModal(*this);
}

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
    if (request.fileName)
        dlg.ShowFileName(QStringLiteral(" "), false);
    // No clear copy of a password stays in the dialog between uses.
    const QString accepted = std::exchange(dlg.ThePsw, QString());
    for (QLineEdit* field : {dlg.ui->EFPsw, dlg.ui->EFPswConfirm, dlg.ui->EFPswOld})
        field->clear();
    for (QString* copy : {&dlg.PassWord, &dlg.PassWord1, &dlg.PassWordConfirm, &dlg.PassWord2, &dlg.PassWordOld})
        copy->clear();
    if (!dlg.IsOk)
        return std::nullopt;
    return accepted;
}

void PswDlg::Register()
{
    SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::PswDlg, [] { Instance().SetPswLangage(); });
}
