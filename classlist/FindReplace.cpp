/*
 * Shows the find-and-replace dialog modally, through the instance OneWindow keeps.
 */
#include "ListDocument.h"

#include "FindReplaceDlg.h"

namespace ListDocument {

void DoFindReplace()
{
    FindReplaceDlg::Instance().ShowModal();
}

} // namespace ListDocument
