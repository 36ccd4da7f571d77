#include "classlist/Search.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/NameFormat.h"
#include "classlist/PupilTable.h"
#include "core/ClassLib.h"
#include "widgets/MessageBox.h"

#include <QTableWidget>

namespace classlist {

namespace AListModule {

namespace {

constexpr int kColumns = 3;

struct Hit {
    int row = -1;
    PupilTable::Column column = PupilTable::Name;
};

void resetCursor()
{
    state().CurrentSearchRow = 0;
    state().CurrentSearchColumn = PupilTable::Name;
}

// An empty text to find is found nowhere: replacing it would put the
// replacement between every two letters.
bool contains(const QString& text, const QString& find) { return ClassLib::InStr(1, text, find) > 0; }

// The first cell at or after the search cursor, in the columns searched,
// that contains find; rows in display order.
bool findFromCursor(const QTableWidget& table, const QString& find, SearchColumns columns, Hit& hit)
{
    const int cursor = state().CurrentSearchRow * kColumns + state().CurrentSearchColumn;
    const bool names = columns != SearchColumns::FirstNames;
    const bool firstNames = columns != SearchColumns::Names;
    for (int row = state().CurrentSearchRow; row < table.rowCount(); ++row) {
        for (const auto& [column, chosen] :
             {std::pair{PupilTable::Name, names}, std::pair{PupilTable::FirstName, firstNames}}) {
            if (chosen && row * kColumns + column >= cursor && contains(PupilTable::Text(table, row, column), find)) {
                hit = {row, column};
                return true;
            }
        }
    }
    return false;
}

// Every occurrence of find in the hit cell, ignoring case, becomes replace;
// the cell and its pupil's record take the formatted result.
void replaceIn(QTableWidget& table, const Hit& hit, const QString& find, const QString& replace)
{
    QString text = PupilTable::Text(table, hit.row, hit.column);
    const QString formatted = FormatField(text.replace(find, replace, Qt::CaseInsensitive));
    QString shown = formatted;
    State& s = state();
    const qint32 index = PupilTable::RecordIndex(table, hit.row);
    if (index >= 0 && index < s.MyRecord.size()) {
        TRecord& record = s.MyRecord[index];
        TCryptedString& field = hit.column == PupilTable::Name ? *record.StudentName : *record.StudentFirstName;
        field.Set(formatted);
        // The row shows what the list file will hold.
        shown = field.StrOriginal;
    }
    PupilTable::SetText(table, hit.row, hit.column, shown);
    App::state().SomeThingHasChanged = true;
}

// Selects the hit's row alone and scrolls it to about the middle of the view.
void show(QTableWidget& table, const Hit& hit)
{
    PupilTable::SelectOnly(table, hit.row);
    PupilTable::SetTopRow(table, qMax(0, hit.row - PupilTable::RowsThatFit(table) / 2));
}

} // namespace

void SearchNext(QTableWidget& table, const SearchRequest& request)
{
    for (;;) {
        Hit hit;
        if (!findFromCursor(table, request.find, request.columns, hit)) {
            Beep();
            resetCursor();
            return;
        }
        if (request.doReplace)
            replaceIn(table, hit, request.find, request.replace);
        show(table, hit);
        const int next = hit.row * kColumns + hit.column + 1;
        state().CurrentSearchRow = next / kColumns;
        state().CurrentSearchColumn = next % kColumns;
        const bool passedTheEnd = state().CurrentSearchRow >= table.rowCount();
        if (passedTheEnd)
            resetCursor();
        DoUpdate();
        if (passedTheEnd || !request.all)
            return;
    }
}

} // namespace AListModule

} // namespace classlist
