/*
 * The library's preferences dialog with the program picture, its buttons set 155 pixels down.
 */
#include "statistics/PrefsDlg.h"

#include "statistics/Pictures.h"

namespace statistics {

PrefsDlg::PrefsDlg() : PrefsDlgBase(Pictures::Icon128()) {}

int PrefsDlg::ArrangedButtonsTop() const { return 155; }

} // namespace statistics
