/*
 * The update window. The constructor wires the two buttons. Ask fills every text anew from the
 * current language, runs the window modally and returns IsOk, which each button sets before hiding
 * the window.
 */
#include "services/SUUpdateAlert.h"

#include "services/ProgramTitle.h"
#include "services/SUAppcast.h"
#include "services/SUTexts.h"
#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

SUUpdateAlert::SUUpdateAlert(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    Widgets::SetFontSize(STMessage, 13, true);
    connect(PBDownload, &QPushButton::clicked, this, &SUUpdateAlert::PBDownload_Action);
    connect(PBLater, &QPushButton::clicked, this, &SUUpdateAlert::PBLater_Action);
}

bool SUUpdateAlert::Ask(const SUAppcastItem& item, const QString& notes)
{
    const SUTexts::Texts t = SUTexts::Current();
    const QString product = ProgramTitle::ProductName();
    setWindowTitle(t.UpdateTitle.arg(product));
    // Example: "Version 2.1 of <product> is available; this is version 2.0", the found version
    // being the short version string when the feed gives one.
    STMessage->setText(t.UpdateFound.arg(product, item.displayVersionString, ProgramTitle::ShortVersion()));
    STNotes->setText(t.ReleaseNotes);
    // Empty notes come from an item without a link or from a failed notes fetch, whose data is
    // cleared.
    if (notes.isEmpty())
        Notes->setPlainText(t.NoReleaseNotes);
    else
        Notes->ShowPage(notes);
    PBDownload->setText(t.Download);
    PBLater->setText(t.Later);
    // Reset on each call so an earlier Download choice does not carry over.
    IsOk = false;
    ModalDialogs::RunModal(*this);
    return IsOk;
}

void SUUpdateAlert::PBDownload_Action()
{
    IsOk = true;
    hide();
}

void SUUpdateAlert::PBLater_Action()
{
    IsOk = false;
    hide();
}
