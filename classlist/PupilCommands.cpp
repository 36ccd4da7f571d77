/*
 * Carries out the pupil table's commands on a snapshot of the menu's context: the row last pressed
 * and the ticked count are fixed at construction, while the table and AListModule's records are
 * read live. Each row reaches its record through the index in its name cell, so edits change both,
 * then sort, mark the document changed and call DoUpdate; deleting and erasing rebuild the table
 * from the records instead.
 */
#include "classlist/PupilCommands.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/NameFormat.h"
#include "classlist/NewItemDlg.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "widgets/MessageBox.h"

#include <QTableWidget>

namespace classlist {

namespace {
// The table's mark for a pupil without a password.
const QString kNoPassword = QStringLiteral("-");
} // namespace

// Only a reference to the table is kept, so the table must outlive the commands.
PupilCommands::PupilCommands(QTableWidget& table, qint32 activeRow, qint32 ticked)
    : m_table(table), m_activeRow(activeRow), m_ticked(ticked)
{
}

// Looked up through the record index the row's name cell carries, not the row number, because
// sorting moves rows away from their records' places.
TRecord& PupilCommands::RecordOf(int row) const
{
    return AListModule::state().MyRecord[PupilTable::RecordIndex(m_table, row)];
}

bool PupilCommands::ActiveRowIsPupil() const
{
    if (m_activeRow < 0 || m_activeRow >= m_table.rowCount())
        return false;
    const qint32 index = PupilTable::RecordIndex(m_table, m_activeRow);
    // RecordIndex gives -1 for a row without a name cell, which this rejects too.
    return index >= 0 && index < AListModule::state().MyRecord.size();
}

QList<int> PupilCommands::TargetRows() const
{
    QList<int> rows;
    // m_ticked is the count taken when the menu opened; when it is nonzero the ticks are read
    // again from the table as they stand now.
    if (m_ticked == 0) {
        if (ActiveRowIsPupil())
            rows << m_activeRow;
        return rows;
    }
    for (int row = 0; row < m_table.rowCount(); ++row)
        if (PupilTable::IsTicked(m_table, row))
            rows << row;
    return rows;
}

void PupilCommands::ModifyPupil() const
{
    if (!ActiveRowIsPupil())
        return;
    const AListModule::State& s = AListModule::state();
    const int row = m_activeRow;
    NewItemDlg& dlg = NewItemDlg::Instance();
    dlg.EFName->setText(PupilTable::Text(m_table, row, PupilTable::Name));
    dlg.EFFirstName->setText(PupilTable::Text(m_table, row, PupilTable::FirstName));
    TRecord& record = RecordOf(row);
    // The dialog is a shared instance: IsOk is cleared first so that closing it any way but by
    // confirming leaves the pupil unchanged.
    dlg.IsOk = false;
    dlg.EFName->setFocus();
    dlg.setWindowTitle(s.StrChangeItem);
    dlg.ShowModal();
    if (dlg.IsOk) {
        record.StudentName->Set(AListModule::FormatField(dlg.EFName->text()));
        record.StudentFirstName->Set(AListModule::FormatField(dlg.EFFirstName->text()));
        PupilTable::SetText(m_table, row, PupilTable::Name, record.Name());
        PupilTable::SetText(m_table, row, PupilTable::FirstName, record.FirstName());
        PupilTable::SortOnNames(m_table);
        App::state().SomeThingHasChanged = true;
        AListModule::DoUpdate();
    }
    // The title is put back for the next use of the same dialog to add a pupil.
    dlg.setWindowTitle(s.StrNewItem);
}

void PupilCommands::SwapNames() const
{
    const QList<int> rows = TargetRows();
    if (rows.isEmpty())
        return;
    for (int row : rows) {
        const QString name = PupilTable::Text(m_table, row, PupilTable::Name);
        const QString firstName = PupilTable::Text(m_table, row, PupilTable::FirstName);
        PupilTable::SetText(m_table, row, PupilTable::Name, firstName);
        PupilTable::SetText(m_table, row, PupilTable::FirstName, name);
        TRecord& record = RecordOf(row);
        record.StudentName->Set(firstName);
        record.StudentFirstName->Set(name);
    }
    // Sorting comes after the loop: sorting inside it would move rows that the remaining row
    // numbers still name.
    PupilTable::SortOnNames(m_table);
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

void PupilCommands::DeletePupils() const
{
    AListModule::State& s = AListModule::state();
    if (m_ticked == 0) {
        if (!ActiveRowIsPupil())
            return;
        // Indices after the removed record shift down by one, which is why PutRecordsToList below
        // rebuilds every row with fresh indices.
        s.MyRecord.removeAt(PupilTable::RecordIndex(m_table, m_activeRow));
    } else {
        // The kept pupils are rebuilt from their rows, in the table's order;
        // each is still the pupil of the file he came from (his origin), so
        // that a password he chose there meanwhile is his at the next save.
        QList<TRecord> kept;
        for (int row = 0; row < m_table.rowCount(); ++row) {
            if (PupilTable::IsTicked(m_table, row))
                continue;
            kept.append(TRecord::Make(PupilTable::Text(m_table, row, PupilTable::Name),
                                      PupilTable::Text(m_table, row, PupilTable::FirstName),
                                      PupilTable::Text(m_table, row, PupilTable::Password)));
            kept.last().Origin = RecordOf(row).Origin;
        }
        s.MyRecord = std::move(kept);
    }
    // The rebuilt rows are all unticked.
    AListModule::PutRecordsToList();
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

void PupilCommands::SelectAll() const { TickAll(true); }

void PupilCommands::DeselectAll() const { TickAll(false); }

void PupilCommands::TickAll(bool ticked) const
{
    for (int row = 0; row < m_table.rowCount(); ++row)
        PupilTable::SetTicked(m_table, row, ticked);
}

void PupilCommands::ShowPupilPassword() const
{
    if (!ActiveRowIsPupil())
        return;
    const AListModule::State& s = AListModule::state();
    const QString password = PupilTable::Text(m_table, m_activeRow, PupilTable::Password);
    MsgBox(password.isEmpty() || password == kNoPassword ? s.StrNoPassWord : s.StrPassWordIs + password);
}

void PupilCommands::ErasePupilPasswords() const
{
    const QList<int> rows = TargetRows();
    if (rows.isEmpty())
        return;
    for (int row : rows) {
        // Rows already without a password are skipped, so the document is marked changed only when
        // a password is really erased.
        if (PupilTable::Text(m_table, row, PupilTable::Password) == kNoPassword)
            continue;
        PupilTable::SetText(m_table, row, PupilTable::Password, kNoPassword);
        RecordOf(row).StudentPsw->Set(kNoPassword);
        App::state().SomeThingHasChanged = true;
    }
    AListModule::PutRecordsToList();
    AListModule::DoUpdate();
}

} // namespace classlist
