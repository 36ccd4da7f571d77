// The pupil table's contextual commands and the modify-pupil operation of a
// double click. Single-row commands act on the active row only while it
// names a row of the table: after rows were removed, or in an empty table,
// they do nothing.
#include "MW.h"

#include "AListModule.h"
#include "App.h"
#include "MessageBox.h"
#include "NameFormat.h"
#include "NewItemDlg.h"
#include "PupilRows.h"
#include "PupilTable.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

namespace {

// The marker for a pupil without a password. ErasePupilPasswords writes it, and ShowPupilPassword
// treats it like an empty password.
const QString kNoPassword = QStringLiteral("-");

// A table row is mapped to its record through RecordIndex, because rows are re-sorted by name and
// their position is not a MyRecord index.
TRecord& recordOf(const QTableWidget& table, int row)
{
    return AListModule::state().MyRecord[PupilTable::RecordIndex(table, row)];
}

} // namespace

// Both the row and its record index must be in range. For example, with ActiveRow 5 in a four-row
// table this returns false.
bool MW::ActiveRowIsPupil() const
{
    const QTableWidget& table = *Listbox1;
    if (ActiveRow < 0 || ActiveRow >= table.rowCount())
        return false;
    const qint32 index = PupilTable::RecordIndex(table, ActiveRow);
    return index >= 0 && index < AListModule::state().MyRecord.size();
}

// With nothing ticked, returns the active row alone, if it is valid. Otherwise returns every
// ticked row in table order, and the active row is not considered.
QList<int> MW::TargetRows() const
{
    const QTableWidget& table = *Listbox1;
    QList<int> rows;
    if (NItems == 0) {
        if (ActiveRowIsPupil())
            rows << ActiveRow;
        return rows;
    }
    for (int row = 0; row < table.rowCount(); ++row)
        if (PupilTable::IsTicked(table, row))
            rows << row;
    return rows;
}

void MW::Listbox1_ConstructContextualMenu(QMenu& menu)
{
    AListModule::State& s = AListModule::state();
    if (s.NbrRecords <= 0)
        return;
    NItems = AListModule::FindSeletedItems();
    // The wording follows the count: 0, 1, or 2 and more.
    const QString& swap = NItems == 0 ? s.StrSwap0 : NItems == 1 ? s.StrSwap1 : s.StrSwapN;
    const QString& remove = NItems == 0 ? s.StrDelete0 : NItems == 1 ? s.StrDelete1 : s.StrDeleteN;
    // Stored in the module's state, not only used for the menu caption.
    s.StrErasePsw = NItems == 0 ? s.StrErasePsw0 : NItems == 1 ? s.StrErasePsw1 : s.StrErasePswN;
    const std::pair<const QString&, const char*> items[] = {
        {s.StrChange0, "modify"},       {swap, "swap"},         {remove, "delete"},
        {s.StrSelectAll, "selectall"},  {s.StrDeselectAll, "deselectall"},
        {s.StrShowPsw, "showpsw"},      {s.StrErasePsw, "erasepsw"},
    };
    for (const auto& [text, tag] : items)
        menu.addAction(text)->setData(QString::fromLatin1(tag));
}

void MW::Listbox1_ContextualMenuAction(const QAction* item)
{
    // Recounted so each command sees the ticks present when the item is chosen.
    NItems = AListModule::FindSeletedItems();
    const QString tag = item->data().toString();
    if (tag == QLatin1String("modify"))
        ModifyPupil();
    else if (tag == QLatin1String("swap"))
        SwapNames();
    else if (tag == QLatin1String("delete"))
        DeletePupils();
    else if (tag == QLatin1String("selectall"))
        TickAll(true);
    else if (tag == QLatin1String("deselectall"))
        TickAll(false);
    else if (tag == QLatin1String("showpsw"))
        ShowPupilPassword();
    else if (tag == QLatin1String("erasepsw"))
        ErasePupilPasswords();
}

void MW::ModifyPupil()
{
    if (!ActiveRowIsPupil())
        return;
    QTableWidget& table = *Listbox1;
    const AListModule::State& s = AListModule::state();
    const int row = ActiveRow;
    NewItemDlg& dlg = NewItemDlg::Instance();
    dlg.EFName->setText(PupilTable::Text(table, row, PupilTable::Name));
    dlg.EFFirstName->setText(PupilTable::Text(table, row, PupilTable::FirstName));
    // The record is looked up from the row before the dialog and the sort, while the row still
    // names it.
    TRecord& record = recordOf(table, row);
    // Reset so a dialog closed without confirming leaves the record untouched.
    dlg.IsOk = false;
    dlg.EFName->setFocus();
    dlg.setWindowTitle(s.StrChangeItem);
    dlg.ShowModal();
    if (dlg.IsOk) {
        record.StudentName->Set(AListModule::FormatField(dlg.EFName->text()));
        record.StudentFirstName->Set(AListModule::FormatField(dlg.EFFirstName->text()));
        PupilTable::SetText(table, row, PupilTable::Name, record.StudentName->StrOriginal);
        PupilTable::SetText(table, row, PupilTable::FirstName, record.StudentFirstName->StrOriginal);
        // After sorting, ActiveRow may name a different pupil.
        PupilTable::SortOnNames(table);
        App::state().SomeThingHasChanged = true;
        AListModule::DoUpdate();
    }
    // The dialog is shared with adding a pupil, so its new-item title is restored whichever way it
    // closed.
    dlg.setWindowTitle(s.StrNewItem);
}

void MW::SwapNames()
{
    const QList<int> rows = TargetRows();
    if (rows.isEmpty())
        return;
    QTableWidget& table = *Listbox1;
    // Table cells and records are swapped row by row. The sort waits until after the loop so the
    // row numbers stay valid inside it.
    for (int row : rows) {
        const QString name = PupilTable::Text(table, row, PupilTable::Name);
        const QString firstName = PupilTable::Text(table, row, PupilTable::FirstName);
        PupilTable::SetText(table, row, PupilTable::Name, firstName);
        PupilTable::SetText(table, row, PupilTable::FirstName, name);
        TRecord& record = recordOf(table, row);
        record.StudentName->Set(firstName);
        record.StudentFirstName->Set(name);
    }
    PupilTable::SortOnNames(table);
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

void MW::DeletePupils()
{
    QTableWidget& table = *Listbox1;
    AListModule::State& s = AListModule::state();
    if (NItems == 0) {
        if (!ActiveRowIsPupil())
            return;
        // A single deletion removes the active row's record by its record index.
        s.MyRecord.removeAt(PupilTable::RecordIndex(table, ActiveRow));
    } else {
        // The kept pupils are rebuilt from their rows, in the table's order.
        QList<TRecord> kept;
        // Only unticked rows are kept, each rebuilt from its name, first name and password cells.
        for (int row = 0; row < table.rowCount(); ++row)
            if (!PupilTable::IsTicked(table, row))
                kept.append(TRecord::Make(PupilTable::Text(table, row, PupilTable::Name),
                                          PupilTable::Text(table, row, PupilTable::FirstName),
                                          PupilTable::Text(table, row, PupilTable::Password)));
        s.MyRecord = std::move(kept);
    }
    // The changed records are handed back to the list before the change flag and refresh.
    AListModule::PutRecordsToList();
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

// Ticks change only the table; the change flag is not set and no refresh runs.
void MW::TickAll(bool ticked)
{
    QTableWidget& table = *Listbox1;
    for (int row = 0; row < table.rowCount(); ++row)
        PupilTable::SetTicked(table, row, ticked);
}

void MW::ShowPupilPassword()
{
    if (!ActiveRowIsPupil())
        return;
    const AListModule::State& s = AListModule::state();
    const QString password = PupilTable::Text(*Listbox1, ActiveRow, PupilTable::Password);
    // For example, "-" or an empty cell shows StrNoPassWord, and "abc" shows StrPassWordIs
    // followed by "abc".
    MsgBox(password.isEmpty() || password == kNoPassword ? s.StrNoPassWord : s.StrPassWordIs + password);
}

void MW::ErasePupilPasswords()
{
    const QList<int> rows = TargetRows();
    if (rows.isEmpty())
        return;
    QTableWidget& table = *Listbox1;
    for (int row : rows) {
        // Rows that already have no password are skipped, so the change flag is set only when at
        // least one password is actually erased.
        if (PupilTable::Text(table, row, PupilTable::Password) == kNoPassword)
            continue;
        PupilTable::SetText(table, row, PupilTable::Password, kNoPassword);
        recordOf(table, row).StudentPsw->Set(kNoPassword);
        App::state().SomeThingHasChanged = true;
    }
    // The refresh runs even when no row changed.
    AListModule::PutRecordsToList();
    AListModule::DoUpdate();
}
