#include "FindReplaceDlg.h"

#include "AListModule.h"
#include "Dialogs.h"
#include "PupilTable.h"
#include "SabirBasic.h"
#include "Search.h"
#include "Widgets.h"

#include <QCloseEvent>

FindReplaceDlg::FindReplaceDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    Widgets::UseSystemFont(this);
    setFixedSize(604, 215);
    connect(PBSearchNext, &QPushButton::clicked, this, &FindReplaceDlg::PBSearchNext_Action);
    connect(PBSearchAndReplace, &QPushButton::clicked, this, &FindReplaceDlg::PBSearchAndReplace_Action);
    connect(PBReplaceAll, &QPushButton::clicked, this, &FindReplaceDlg::PBReplaceAll_Action);
    connect(PBClose, &QPushButton::clicked, this, &FindReplaceDlg::PBClose_Action);
    Event_Open();
}

void FindReplaceDlg::Event_Open()
{
    AListModule::state().CurrentSearchRow = 0;
    AListModule::state().CurrentSearchColumn = PupilTable::Name;
    for (QPushButton* button : {PBSearchNext, PBReplaceAll, PBSearchAndReplace, PBClose})
        Widgets::SetHeight(button, SabirBasic::state().PBHeight);
}

void FindReplaceDlg::ShowModal()
{
    ModalDialogs::RunModal(*this);
}

void FindReplaceDlg::PBSearchNext_Action()
{
    AListModule::SearchNext(EFStringToFind->text(), QString(), false, false);
}

void FindReplaceDlg::PBSearchAndReplace_Action()
{
    AListModule::SearchNext(EFStringToFind->text(), EFReplaceByString->text(), true, false);
}

void FindReplaceDlg::PBReplaceAll_Action()
{
    AListModule::SearchNext(EFStringToFind->text(), EFReplaceByString->text(), true, true);
}

void FindReplaceDlg::PBClose_Action()
{
    hide();
}

void FindReplaceDlg::closeEvent(QCloseEvent* e)
{
    e->accept();
}
