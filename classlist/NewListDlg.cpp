/*
 * Edits a list's name, its five properties and its private choice in one shared dialog instance.
 * Ask loads the values shown, resets IsOk and runs the dialog modally. It builds ListProperties
 * from the fields only when OK ended the run; Cancel and the close box both hide the dialog with
 * IsOk false. OK accepts the fields only when each is non-empty and passes
 * AListModule::IsFolderName. resizeEvent moves the buttons, and widens the list name, by how far
 * the window differs from the layout's size.
 */
#include "classlist/NewListDlg.h"

#include "classlist/AListModule.h"
#include "classlist/ListFolders.h"
#include "core/SabirBasic.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>

namespace classlist {

namespace {

// The size of the layout, from which the controls that follow an edge keep
// their distance to it.
constexpr int kLayoutWidth = 590;
constexpr int kLayoutHeight = 223;

} // namespace

NewListDlg::NewListDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);

    connect(PBOk, &QPushButton::clicked, this, &NewListDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &NewListDlg::PBCancel_Action);

    // The open event.
    Widgets::SetHeight(PBCancel, SabirBasic::state().PBHeight);
    Widgets::SetHeight(PBOk, SabirBasic::state().PBHeight);
}

std::optional<AListModule::ListProperties> NewListDlg::Ask(const QString& title,
                                                           const AListModule::ListProperties& shown)
{
    NewListDlg& dlg = Instance();
    dlg.setWindowTitle(title);
    // Reset on each call, so that an OK from an earlier run does not count for this one.
    dlg.IsOk = false;
    dlg.EFSchool->setText(shown.school);
    dlg.EFClassRoom->setText(shown.classRoom);
    dlg.EFYear->setText(shown.year);
    dlg.EFGrade->setText(shown.grade);
    dlg.EFProgramme->setText(shown.programme);
    dlg.EFListName->setText(shown.listName);
    dlg.CBCrypted->setChecked(shown.isPrivate);
    dlg.ShowModal();
    if (!dlg.IsOk)
        return std::nullopt;
    return AListModule::ListProperties{.listName = dlg.EFListName->text(),
                                       .school = dlg.EFSchool->text(),
                                       .classRoom = dlg.EFClassRoom->text(),
                                       .year = dlg.EFYear->text(),
                                       .grade = dlg.EFGrade->text(),
                                       .programme = dlg.EFProgramme->text(),
                                       .isPrivate = dlg.CBCrypted->isChecked()};
}

void NewListDlg::ShowModal() { ModalDialogs::RunModal(*this); }

void NewListDlg::PBOk_Action()
{
    // Each property names one folder of the list folder tree, and the list
    // name becomes the name of its file: each must be exactly one name.
    const QLineEdit* fields[] = {EFListName, EFSchool, EFClassRoom, EFYear, EFGrade, EFProgramme};
    for (const QLineEdit* field : fields) {
        if (field->text().isEmpty()) {
            MsgBox(AListModule::state().StrNoEmptyNames);
            return;
        }
    }
    // Checked only once every field is non-empty, so an empty field is reported before any invalid
    // name.
    for (const QLineEdit* field : fields) {
        if (!AListModule::IsFolderName(field->text())) {
            MsgBox(SabirBasic::state().StrInvalidName + QStringLiteral(": ") + field->text());
            return;
        }
    }
    IsOk = true;
    hide();
}

void NewListDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void NewListDlg::closeEvent(QCloseEvent* e)
{
    // Sets IsOk false and hides, so Ask answers nothing.
    PBCancel_Action();
    e->accept();
}

void NewListDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Example: a window of 640 by 243 gives dw 50 and dh 20; the list name field becomes 434 wide,
    // OK moves to 100, 203 and Cancel to 460, 203.
    const int dw = width() - kLayoutWidth;
    const int dh = height() - kLayoutHeight;
    EFListName->resize(384 + dw, EFListName->height());
    // OK keeps its left edge and follows only the bottom.
    PBOk->move(100, 183 + dh);
    PBCancel->move(410 + dw, 183 + dh);
}

} // namespace classlist
