/*
 * Builds the about box once, giving its controls fixed font sizes and passing presses on the two
 * link labels to the desktop through QDesktopServices via an event filter. The system lines are
 * filled only at construction; the texts and the vertical places of the lines below the site link
 * are recomputed by Init on each window activation, so a language change shows the next time the
 * box becomes active.
 */
#include "services/AboutDlg.h"

#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "services/ProgramTitle.h"
#include "services/ServiceLayout.h"
#include "services/ServicePictures.h"
#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QSysInfo>
#include <QUrl>

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
// maximise buttons.
AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    for (QWidget* control : std::initializer_list<QWidget*>{STLocalIP, STVersion, STCopyright, EFAbout, STUpdate, STURL,
                                                            STemailTo, STmailName, PBOk})
        Widgets::SetFontSize(control, 11);
    Widgets::SetFontSize(STSystem, 12);
    Widgets::SetFontSize(STSystemName, 12);
    ImageWell1->setPixmap(ServicePictures::OfProgram(ProgramPicture::Icon128));
    // These labels get their presses through eventFilter; the pointing cursor marks them as links.
    for (QLabel* link : {STURL, STmailName}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    connect(PBOk, &QPushButton::clicked, this, &AboutDlg::PBOk_Action);
    // Only set here; Init does not touch the system lines.
    STSystem_Open();
    STSystemName_Open();
    // The open event.
    Init();
}

void AboutDlg::Init()
{
    const SabirBasic::State& s = SabirBasic::state();
    STCopyright->setText(s.STCopyrightText);
    setWindowTitle(s.AboutDlgTitle + ProgramTitle::ProductName() + QStringLiteral("..."));
    STVersion->setText(s.STVersionText + ProgramTitle::LongVersion());
    STLocalIP->setText(s.STLocalIPText + QStringLiteral(":") + Program().IPAdress());
    STUpdate->setText(s.STUpdateText);
    EFAbout->setPlainText(s.AboutStr);
    Widgets::SetHeight(PBOk, s.PBHeight);
    for (QLabel* line : {STemailTo, STmailName}) {
        line->setVisible(true);
        line->setEnabled(true);
    }
    // Places follow the site link's top and the heights of the lines below it, so moving or
    // resizing them in the form changes the result.
    const ServiceLayout::AboutPlaces p = ServiceLayout::AboutRelayout(STURL->y(), STmailName->height(),
                                                                      STSystem->height(), PBOk->height());
    Widgets::SetTop(STemailTo, p.emailToTop);
    Widgets::SetTop(STmailName, p.mailNameTop);
    Widgets::SetTop(STSystem, p.systemTop);
    Widgets::SetTop(STSystemName, p.systemNameTop);
    Widgets::SetTop(PBOk, p.okTop);
    // Only the height follows the layout; the width stays as the form set it.
    setFixedSize(width(), p.windowHeight);
}

void AboutDlg::ShowModal() { ModalDialogs::RunModal(*this); }

void AboutDlg::PBOk_Action() { hide(); }

bool AboutDlg::STURL_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    QDesktopServices::openUrl(QUrl(SabirBasic::state().KoravSiteURL));
    return false;
}

bool AboutDlg::STmailName_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    QDesktopServices::openUrl(QUrl(SabirBasic::state().KoravSiteMail));
    return false;
}

void AboutDlg::STSystem_Open()
{
    STSystem->setText(QSysInfo::kernelType() + QStringLiteral(" ") + QSysInfo::kernelVersion());
}

void AboutDlg::STSystemName_Open() { STSystemName->setText(QSysInfo::prettyProductName()); }

void AboutDlg::Event_Activate() { Init(); }

bool AboutDlg::event(QEvent* e)
{
    // Init runs before the base handling, on every activation, including a return from another
    // window.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

void AboutDlg::showEvent(QShowEvent* e)
{
    PBOk->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}

bool AboutDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // The point is in the label's own coordinates and the handlers ignore it; the press is
        // consumed either way, so the label never sees it.
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (watched == STURL) {
            STURL_MouseDown(at.x(), at.y());
            return true;
        }
        if (watched == STmailName) {
            STmailName_MouseDown(at.x(), at.y());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
