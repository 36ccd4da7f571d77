/*
 * Keeps AListModule's MyRecord list and the pupil table in step: records are appended one by one
 * or the whole table is rebuilt from them, with NbrRecords reset to the record count each time.
 */
#include "classlist/PupilRows.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListProperties.h"
#include "classlist/NameFormat.h"
#include "classlist/NewItemDlg.h"
#include "classlist/PupilTable.h"
#include "classlist/Quit.h"

#include <QLineEdit>
#include <QTableWidget>

namespace classlist {

namespace AListModule {

void AddARecord(const QString& name, const QString& firstName)
{
    State& s = state();
    s.MyRecord.append(TRecord::Make(FormatField(name), FormatField(firstName), QStringLiteral("-")));
    s.NbrRecords = qint32(s.MyRecord.size());
    // The new row carries the new record's index, the last one; sorting is left to the caller.
    PupilTable::AddRow(*s.Listbox1, s.MyRecord.last(), s.NbrRecords - 1);
}

void AddAnItem()
{
    NewItemDlg& dlg = NewItemDlg::Instance();
    dlg.EFName->clear();
    dlg.EFFirstName->clear();
    dlg.IsOk = false;
    dlg.EFName->setFocus();
    dlg.ShowModal();
    // A cancelled dialog adds nothing and marks nothing changed.
    if (!dlg.IsOk)
        return;
    AddARecord(dlg.EFName->text(), dlg.EFFirstName->text());
    PupilTable::SortOnNames(*state().Listbox1);
    App::state().SomeThingHasChanged = true;
    DoUpdate();
}

void PutRecordsToList()
{
    State& s = state();
    s.NbrRecords = qint32(s.MyRecord.size());
    QTableWidget& table = *s.Listbox1;
    // Clearing first drops every old row with its tick, so each record gets exactly one unticked
    // row, and the rows are then sorted by name.
    table.setRowCount(0);
    for (qint32 i = 0; i < s.MyRecord.size(); ++i)
        PupilTable::AddRow(table, s.MyRecord[i], i);
    PupilTable::SortOnNames(table);
    DoUpdate();
}

qint32 FindSeletedItems()
{
    const QTableWidget& table = *state().Listbox1;
    qint32 ticked = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        if (PupilTable::IsTicked(table, row))
            ++ticked;
    return ticked;
}

void DoNewList(QTableWidget& table)
{
    // A cancelled save question or a refused new-list dialog leaves the open list as it was.
    if (!App::DoClose())
        return;
    if (!CreateANewList())
        return;
    State& s = state();
    s.AListIsOpen = true;
    s.MyRecord.clear();
    s.NbrRecords = 0;
    ListDocument::state().LoadingNow = false;
    // The new list came from no file, private or not.
    ListDocument::state().fileWasCrypted = false;
    table.setRowCount(0);
    DoUpdate();
}

} // namespace AListModule

} // namespace classlist
