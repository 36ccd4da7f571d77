#include "PrefsDlg.h"

#include "Pictures.h"

PrefsDlg::PrefsDlg() : PrefsDlgBase(Pictures::Icon128())
{
}

int PrefsDlg::ArrangedButtonsTop() const
{
    return 155;
}
