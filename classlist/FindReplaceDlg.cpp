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

void FindReplaceDlg::ShowModal(QTableWidget& table)
{
    m_table = &table;
    ModalDialogs::RunModal(*this);
}

void FindReplaceDlg::Search(bool doReplace, bool all)
{
    using AListModule::SearchColumns;
    const SearchColumns columns = RBField1->isChecked()   ? SearchColumns::Names
                                  : RBField2->isChecked() ? SearchColumns::FirstNames
                                                          : SearchColumns::Both;
    AListModule::SearchNext(*m_table, {.find = EFStringToFind->text(),
                                       .replace = doReplace ? EFReplaceByString->text() : QString(),
                                       .doReplace = doReplace,
                                       .all = all,
                                       .columns = columns});
}

void FindReplaceDlg::PBSearchNext_Action()
{
    Search(false, false);
}

void FindReplaceDlg::PBSearchAndReplace_Action()
{
    Search(true, false);
}

void FindReplaceDlg::PBReplaceAll_Action()
{
    Search(true, true);
}

void FindReplaceDlg::PBClose_Action()
{
    hide();
}

void FindReplaceDlg::closeEvent(QCloseEvent* e)
{
    e->accept();
}
