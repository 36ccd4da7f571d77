#include "exercise/GetStudentDlg.h"

#include "core/CryptModule.h"
#include "core/ListNames.h"
#include "core/SabirBasic.h"
#include "exercise/MW.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "widgets/Dialogs.h"
#include "widgets/ListPassword.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QFontMetrics>

namespace exercise {

GetStudentDlg::GetStudentDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    setMinimumSize(417, 127);
    resize(417, 127);
    connect(PBOk, &QPushButton::clicked, this, &GetStudentDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &GetStudentDlg::PBCancel_Action);
    Event_Open();
}

void GetStudentDlg::Event_Open()
{
    const qint32 height = SabirBasic::state().PBHeight;
    if (height > 0)
        for (QPushButton* b : {PBOk, PBCancel})
            Widgets::SetHeight(b, height);
}

void GetStudentDlg::resizeEvent(QResizeEvent* e)
{
    // The fields widen with the window; Cancel keeps to its right edge.
    EFNom->resize(width() - 170, EFNom->height());
    EFPrenom->resize(width() - 171, EFPrenom->height());
    PBCancel->move(width() - 120, PBCancel->y());
    QDialog::resizeEvent(e);
}

void GetStudentDlg::showEvent(QShowEvent* e)
{
    // A prompt longer than its label takes a smaller size of the system font
    // rather than losing its first letters.
    for (QLabel* prompt : {STName, STPrenom}) {
        QFont font = Widgets::SystemFont();
        while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(prompt->text()) > prompt->width())
            font.setPixelSize(font.pixelSize() - 1);
        prompt->setFont(font);
    }
    QDialog::showEvent(e);
}

void GetStudentDlg::Init()
{
    IsOk = false;
    EFNom->setFocus();
}

void GetStudentDlg::ShowModal() { ModalDialogs::RunModal(*this); }

void GetStudentDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void GetStudentDlg::PBOk_Action()
{
    const QuimbalModule::State& module = QuimbalModule::state();
    // Only the empty text is empty: blanks are a name.
    if (EFNom->text().isEmpty() || EFPrenom->text().isEmpty()) {
        MsgBox(module.StrGiveYourID, MessageBoxes::kCautionOk, module.StrError);
        (EFNom->text().isEmpty() ? EFNom : EFPrenom)->setFocus();
        return;
    }
    hide();
    // The list is read again first: a pupil the teacher added since is in the
    // file. A list whose password or privacy changed since it was opened
    // starts no series (his results would be written under a password the
    // list no longer has), nor does a list whose file is damaged, too large
    // to be a list or replaced by a special file; each tells what the teacher
    // is to do (open it again; save it again where it is still open, or put
    // back a copy, but for a special file, which a copy would not replace). A
    // file that cannot be read now leaves the list as it was opened.
    const QString* const why[] = {nullptr,
                                  &module.StrListToReopen,
                                  &module.StrListDamagedToReopen,
                                  &module.StrListTooLargeToReopen,
                                  &module.StrListSpecialToReopen,
                                  nullptr};
    if (const QString* told = why[int(PupilList::FollowFile())]) {
        MsgBox(*told, MessageBoxes::kCautionOk, module.StrError);
        IsOk = false;
        return;
    }
    const std::optional<qint32> row = QuimbalModule::CheckIdentity(EFNom->text(), EFPrenom->text());
    if (!row) {
        MsgBox(module.StrNotFromThisClass, MessageBoxes::kCautionOk, module.StrError);
        IsOk = false;
        return;
    }
    ID = *row;
    if (QuimbalModule::IsNoPassword(QuimbalModule::PupilPassword(ID))) {
        ID = DefinePassword(ID);
    } else if (!AskPassword(ID)) {
        EFNom->clear();
        EFPrenom->clear();
        IsOk = false;
        return;
    }
    const QuimbalModule::PupilRow& pupil = module.LBStudents.at(ID);
    MW& mw = MW::Instance();
    mw.STStudentName->setText(pupil.firstName + QLatin1Char(' ') + pupil.name);
    mw.ID = ID;
    mw.PrefixName = ListNames::PrefixName(pupil.name, pupil.firstName);
    EFNom->clear();
    EFPrenom->clear();
    IsOk = true;
}

qint32 GetStudentDlg::DefinePassword(qint32 row)
{
    QuimbalModule::DoNewPassWord();
    TPsw chosen = *CryptModule::state().CurrentPassWord;
    chosen.ShowPsw();
    const QuimbalModule::PupilRow pupil = QuimbalModule::state().LBStudents.at(row);
    PupilList::StorePupilPassword(pupil.record, chosen.Text());
    // The pupil table may have followed the file; a pupil no longer in it
    // keeps his row of the table held until now.
    return QuimbalModule::CheckIdentity(pupil.name, pupil.firstName).value_or(row);
}

bool GetStudentDlg::AskPassword(qint32 row)
{
    const QuimbalModule::PupilRow& pupil = QuimbalModule::state().LBStudents.at(row);
    TPsw& current = *CryptModule::state().CurrentPassWord;
    current = TPsw();
    current.SetText(QuimbalModule::PupilPassword(row));
    current.HidePsw();
    if (!ListPassword::DoGetPsw(pupil.firstName + QLatin1Char(' ') + pupil.name, true))
        return false;
    // The accepted password is not kept in clear.
    current.HidePsw();
    return true;
}

} // namespace exercise
