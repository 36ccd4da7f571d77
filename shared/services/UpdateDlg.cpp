/*
 * Builds the update dialog, whose buttons only record IsOk and hide it, and runs its page load and
 * blinking label. Construction sizes the controls and starts the one-second timer. Each activation
 * lays out the bar and the Abort button again, resets the progress and, when there is an address,
 * fetches the page into the viewer. IsVersionLessThan compares dotted version texts as numbers.
 */
#include "services/UpdateDlg.h"

#include "core/ClassLib.h"
#include "core/SabirBasic.h"
#include "services/SUFetch.h"
#include "services/SUTexts.h"
#include "services/ServiceLayout.h"
#include "services/SparkleModule.h"
#include "services/UpdateGlobals.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QStringList>
#include <cmath>

UpdateDlg::UpdateDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    // Yes alone answers true; No, Ok and Abort all answer false.
    connect(PBYes, &QPushButton::clicked, this, [this] { Answer(true); });
    for (QPushButton* button : {PBNo, PBOk, PBAbort})
        connect(button, &QPushButton::clicked, this, [this] { Answer(false); });
    // Not single-shot: it fires every second until Answer stops it.
    TimerUpdate.setInterval(1000);
    connect(&TimerUpdate, &QTimer::timeout, this, &UpdateDlg::TimerUpdate_Action);
    // Called from the constructor, so the timer runs from creation even while the dialog is
    // hidden.
    Event_Open();
}

void UpdateDlg::Event_Open()
{
    for (QWidget* control : std::initializer_list<QWidget*>{PBAbort, PBNo, PBOk, PBYes, ProgBarURL})
        Widgets::SetHeight(control, SabirBasic::state().PBHeight);
    TimerUpdate.start();
}

void UpdateDlg::ShowModal() { ModalDialogs::RunModal(*this); }

void UpdateDlg::Event_Activate()
{
    const ServiceLayout::UpdateDlgPlaces places = ServiceLayout::UpdateDlgActivation(width(), ProgBarURL->height(),
                                                                                     PBAbort->width());
    ProgBarURL->setGeometry(places.progressBar);
    // Each activation starts the bar from zero and the label hidden, and restarts the timer, so
    // the blinking resumes even after Answer stopped it.
    ProgBarURL->setValue(0);
    PBAbort->move(places.abortButton);
    PBAbort->setVisible(true);
    STProgramIsUpdate->setVisible(false);
    STProgramIsUpdate->setText(SparkleModule::state().StrWebPatient);
    TimerUpdate.start();
    // With no address, the layout is done but nothing is fetched.
    if (WebAdress.isEmpty())
        return;
    SUFetch::Get(
        QUrl(WebAdress), false, this,
        [this](const SUFetch::Result& page) {
            // A loaded page is shown as UTF-8 text; a failure goes to HTMLViewer1_Error with its
            // failure code and reason text.
            if (page.ok())
                HTMLViewer1->ShowPage(QString::fromUtf8(page.data));
            else
                HTMLViewer1_Error(int(page.failure), SUTexts::Reason(page));
        },
        [this](int percent) { HTMLViewer1_DocumentProgressChanged(WebAdress, percent); });
}

void UpdateDlg::HTMLViewer1_Error(int errorNumber, const QString& message)
{
    Q_UNUSED(errorNumber);
    MsgBox(message);
    NoError = false;
}

void UpdateDlg::HTMLViewer1_DocumentProgressChanged(const QString& url, int percentage)
{
    Q_UNUSED(url);
    // Negative values leave the bar unchanged.
    if (percentage >= 0)
        ProgBarURL->setValue(percentage);
}

// isVisibleTo(this) reads the label's own state, so the blink keeps alternating while the dialog
// itself is hidden.
void UpdateDlg::TimerUpdate_Action() { STProgramIsUpdate->setVisible(!STProgramIsUpdate->isVisibleTo(this)); }

void UpdateDlg::Answer(bool isOk)
{
    IsOk = isOk;
    TimerUpdate.stop();
    hide();
}

bool UpdateDlg::IsVersionLessThan(const QString& versionA, const QString& versionB)
{
    const QStringList a = versionA.split(QLatin1Char('.'));
    const QStringList b = versionB.split(QLatin1Char('.'));
    // Fewer than three fields in either text gives false; the box shows once per dialog, guarded
    // by MsgAlreadyPublished.
    if (std::min(a.size(), b.size()) != 3) {
        if (!MsgAlreadyPublished) {
            const SparkleModule::State& s = SparkleModule::state();
            MsgBox(s.StrVersionNumbers + QStringLiteral(" ") + versionA + s.StrOr + QStringLiteral("\"") + versionB
                   + QStringLiteral("\"") + s.StrBadFormat);
            MsgAlreadyPublished = true;
        }
        return false;
    }
    // Example: 1.9.0 against 1.10.0 gives w = 3, so 1009 against 1010, and the first is less; w
    // keeps the first field above any second field.
    const qsizetype w = std::max(a[1].size(), b[1].size()) + 1;
    const auto value = [w](const QStringList& f) {
        return ClassLib::Val(f[0]) * std::pow(10.0, double(w)) + ClassLib::Val(f[1])
               + ClassLib::Val(QStringLiteral("0.") + f[2]);
    };
    return value(a) < value(b);
}

void UpdateDlg::CheckVersion()
{
    UpdateGlobals::CheckVersion(QStringLiteral("UpdateDlg version: ("), QString::fromLatin1(kVersion));
}

bool UpdateDlg::event(QEvent* e)
{
    // Activation is handled before the base class sees the event.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

void UpdateDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The viewer keeps the same margin on both sides, and its height is unchanged.
    HTMLViewer1->resize(width() - 2 * HTMLViewer1->x(), HTMLViewer1->height());
}
