/*
 * Starts an empty class list once the changes have been offered for saving and a list has been
 * created; either refusal stops it before the records and the table are emptied.
 */
#include "AListModule.h"

#include "App.h"
#include "ListDocument.h"

#include <QTableWidget>

namespace AListModule {

void DoNewList()
{
    if (!App::OfferToSaveChanges())
        return;
    if (!CreateANewList())
        return;
    State& s = state();
    s.AListIsOpen = true;
    s.MyRecord.clear();
    s.NbrRecords = 0;
    ListDocument::state().LoadingNow = false;
    s.Listbox1->setRowCount(0);
    DoUpdate();
}

} // namespace AListModule
