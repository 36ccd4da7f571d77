/*
 * Judges whether each shown control displays its whole text, stopping at the first reason it does
 * not. TextCut first compares the size the control needs, from its font and style, with its actual
 * size. It then checks that the text's rectangle stays inside the parent, and last whether a child
 * or a later sibling paints over that rectangle. TextsCut applies this to every visible descendant
 * of a window, and ShownTextsCut shows and snapshots the window first. LibraryWindowsCut steps the
 * shared singleton dialogs through their states, and gathers every finding and the password steps
 * it could not reach.
 */
#include "testsupport/WholeTexts.h"

#include "core/CryptModule.h"
#include "services/AboutDlg.h"
#include "services/SUAppcast.h"
#include "services/SUUpdateAlert.h"
#include "services/SplashScreen.h"
#include "services/Tools.h"
#include "services/UpdateDlg.h"
#include "services/WEventLog.h"
#include "testsupport/TestSupport.h"
#include "widgets/Dialogs.h"
#include "widgets/PswDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// Formats a size as width x height, for example 120x24.
QString sizeText(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// Empty when has covers needs in both width and height. Otherwise it reads, for example, "needs
// 120x24, has 100x24". Extra room in one dimension never makes up for a shortfall in the other.
QString tooSmall(const QSize& needs, const QSize& has)
{
    if (needs.width() <= has.width() && needs.height() <= has.height())
        return QString();
    return QStringLiteral("needs %1, has %2").arg(sizeText(needs), sizeText(has));
}

// What a label needs: its text's size on one line each, or wrapped at its
// width with its longest word whole; margins and frame included.
QSize labelNeeds(const QLabel& label)
{
    if (!label.wordWrap())
        return label.sizeHint();
    // The width is the minimum hint, set by the longest word. The height is what the label takes
    // at its current width, so a narrower label asks for more lines.
    return {label.minimumSizeHint().width(), label.heightForWidth(label.width())};
}

// What a push button needs: the caption (its icon beside it) within the
// style's frame and button margin, which is the button's size hint without
// the least width some styles give any captioned button.
QSize pushButtonNeeds(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // The option carries the button's default state, so the style measures its metrics for the
    // state the button is drawn in.
    option.features = button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QStyle* style = button.style();
    // With TextShowMnemonic, a mnemonic's ampersand is measured as drawn and not as a character.
    QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull())
        text.rwidth() += button.iconSize().width() + 4;
    // One button margin plus one frame width on each side. For example, a 60-pixel caption with a
    // margin of 6 and a frame of 2 needs 70.
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button)
                        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    // The height is only the caption's line, so any button at least one text line tall passes.
    return {text.width() + margins, text.height()};
}

// Picks the measure by class. Check boxes and radio buttons need their hint's width but only one
// line of height. Groups need their minimum width and one line. Any other widget needs its full
// size hint.
QSize needs(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelNeeds(*label);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return pushButtonNeeds(*button);
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return {control.sizeHint().width(), control.fontMetrics().height()};
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return {group->minimumSizeHint().width(), control.fontMetrics().height()};
    return control.sizeHint();
}

// Only labels, buttons of any kind and group titles have text here. Any other widget yields empty,
// which TextCut takes as nothing to check.
QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return QString();
}

// Where control draws its text, in its own coordinates: a label's text as
// its alignment places it, a check box's or radio button's indicator and
// text from its left, a group's title, a push button whole.
QRect textRect(const QWidget& control)
{
    const QRect whole = control.rect();
    // The label's needed size is capped at its own size and then aligned, so a label smaller than
    // it needs gets a rectangle equal to itself.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                   labelNeeds(*label).boundedTo(whole.size()), whole);
    // The indicator and text are taken as the hint's size, capped, and set at the left edge,
    // centred vertically.
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return QStyle::alignedRect(control.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   control.sizeHint().boundedTo(whole.size()), whole);
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        // The frame and label subcontrols are both requested so the style places the title as it
        // would when painting the group.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        option.lineWidth = 1;
        const QStyle* style = group->style();
        QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // A checkable group's check box is joined to the title, so both count as its text.
        if (group->isCheckable())
            title |= style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
        return title;
    }
    // A push button's whole face counts as its text.
    return whole;
}

// Where another control paints, in its parent's coordinates: a text control
// its text (a label its picture, or its whole place when it fills, frames or
// stretches its picture over it); a bare container or a frameless frame
// nothing, unless it fills its background; any other control its whole place.
QRect paintedRect(const QWidget& other)
{
    const bool filled = other.autoFillBackground();
    if (const auto* label = qobject_cast<const QLabel*>(&other)) {
        // A filled or framed label paints its whole geometry, whatever it holds.
        if (filled || label->frameShape() != QFrame::NoFrame)
            return other.geometry();
        // A label with text paints only where its text sits, shifted into parent coordinates by
        // pos.
        if (!label->text().isEmpty())
            return textRect(other).translated(other.pos());
        const QPixmap picture = label->pixmap();
        // A label with neither text nor picture paints nothing, so it never covers anything.
        if (picture.isNull())
            return {};
        if (label->hasScaledContents())
            return other.geometry();
        // An unscaled picture is placed at its device-independent size, capped at the label and
        // aligned as the label aligns.
        return QStyle::alignedRect(other.layoutDirection(), label->alignment(),
                                   picture.deviceIndependentSize().toSize().boundedTo(other.size()), other.geometry());
    }
    if (qobject_cast<const QCheckBox*>(&other) || qobject_cast<const QRadioButton*>(&other)
        || qobject_cast<const QGroupBox*>(&other))
        return textRect(other).translated(other.pos());
    // The class is compared exactly, so only plain QWidget and QFrame instances count as bare
    // containers; their subclasses always paint their geometry.
    const QMetaObject* kind = other.metaObject();
    if (!filled
        && (kind == &QWidget::staticMetaObject
            || (kind == &QFrame::staticMetaObject
                && static_cast<const QFrame&>(other).frameShape() == QFrame::NoFrame)))
        return {};
    return other.geometry();
}

// The control shown over control's text, drawn after it: a later sibling or
// a child of its own; none when nothing covers it.
const QWidget* coveredBy(const QWidget& control)
{
    const QRect text = textRect(control);
    // Children come first, in the control's own coordinates, since they paint over their parent.
    // Windows and hidden children are skipped, and the first overlap found is returned.
    for (const QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(&control) && paintedRect(*child).intersects(text))
            return child;
    // A window, or a control without a parent, has no siblings to check.
    const QWidget* parent = control.parentWidget();
    if (!parent || control.isWindow())
        return nullptr;
    const QObjectList& siblings = parent->children();
    // Only siblings after control in the parent's child list are checked, as they paint later, and
    // the text is moved into parent coordinates. For example, text at 0,0 in a control at 10,40 is
    // tested at 10,40.
    for (qsizetype k = siblings.indexOf(const_cast<QWidget*>(&control)) + 1; k < siblings.size(); ++k) {
        const auto* other = qobject_cast<const QWidget*>(siblings[k]);
        if (other && !other->isWindow() && other->isVisibleTo(parent)
            && paintedRect(*other).intersects(text.translated(control.pos())))
            return other;
    }
    return nullptr;
}

// The password dialog in mode, shown as a caller shows it, its title title.
PswDlg& openPasswordDialog(int mode, const QString& title)
{
    // The one shared instance is hidden, then retitled and set to the requested mode before Init
    // runs. ThePsw is the same password the change step types as the old one.
    PswDlg& dlg = PswDlg::Instance();
    dlg.hide();
    dlg.setWindowTitle(title);
    dlg.Mode = mode;
    dlg.SilentMode = true;
    dlg.ThePsw = QStringLiteral("Tulipe");
    dlg.Init();
    return dlg;
}

// Every step of the password dialog: asked for a file, a new password and
// its confirmation shown in clear, a change's old password, then its new one.
QStringList passwordDialogCut(const QString& prefix, const QString& suffix)
{
    const CryptModule::State& texts = CryptModule::state();
    QStringList found;
    PswDlg& dlg = openPasswordDialog(PswDlg::AskMode, texts.StrPswRequest);
    // A sample file name is shown only for the ask step and cleared afterwards, so later steps do
    // not show it.
    dlg.ShowFileName(QStringLiteral("CM1-2026.orv"), true);
    found << ShownTextsCut(dlg, prefix + "PswDlg-ask-" + suffix);
    dlg.ShowFileName(QString(), false);

    // The returned reference is the same instance dlg already names, so it is not kept.
    openPasswordDialog(PswDlg::DefineMode, texts.StrPswTitle);
    found << ShownTextsCut(dlg, prefix + "PswDlg-define-" + suffix);
    // Typing a password and pressing OK moves the define step to its confirmation row. The
    // show/hide button then switches to showing it in clear.
    dlg.EFPsw->setText(QStringLiteral("tulipe"));
    dlg.PBPswOk->click();
    dlg.PBShowHide->click();
    found << ShownTextsCut(dlg, prefix + "PswDlg-confirm-" + suffix);
    // A hidden confirmation label, or a show/hide caption other than StrHidePsw, means the step
    // was never reached, and that is added as a finding.
    if (!dlg.STPswConfirm->isVisible() || dlg.PBShowHide->text() != dlg.StrHidePsw)
        found << QStringLiteral("PswDlg: the confirmation row in clear was not reached");

    // StrPswChange is read from the same instance before that instance switches to change mode.
    openPasswordDialog(PswDlg::ChangeMode, dlg.StrPswChange);
    found << ShownTextsCut(dlg, prefix + "PswDlg-change-" + suffix);
    // This matches the ThePsw set by openPasswordDialog, so pressing OK advances to the
    // new-password row.
    dlg.EFPswOld->setText(QStringLiteral("Tulipe"));
    dlg.PBPswOkOld->click();
    found << ShownTextsCut(dlg, prefix + "PswDlg-change-new-" + suffix);
    if (!dlg.STPswEnter->isVisible() || dlg.STPswEnter->text() != dlg.StrEnterNewPsw)
        found << QStringLiteral("PswDlg: the new password's row was not reached");
    dlg.hide();
    return found;
}

} // namespace

QString TextCut(const QWidget& control)
{
    // A control without text yields no reason.
    if (textOf(control).isEmpty())
        return QString();
    // The checks run in order and stop at the first reason found: too small, then out of the
    // parent, then covered.
    QString why = tooSmall(needs(control), control.size());
    const QWidget* parent = control.parentWidget();
    const QRect text = textRect(control).translated(control.pos());
    // Only a child control is clipped by its parent. For example, text 80x20 at 150,5 in a 200x30
    // parent reaches x 230 and is reported.
    if (why.isEmpty() && parent && !control.isWindow() && !parent->rect().contains(text))
        why = QStringLiteral("reaches out of its parent (%1 at %2,%3 in %4)")
                  .arg(sizeText(text.size()))
                  .arg(text.x())
                  .arg(text.y())
                  .arg(sizeText(parent->size()));
    // The covering control is named by its objectName, which is empty for an unnamed control.
    if (const QWidget* other = why.isEmpty() ? coveredBy(control) : nullptr)
        why = QStringLiteral("covered by %1").arg(other->objectName());
    return why;
}

// control is dereferenced, so it must not be null.
bool ShowsWholeText(const QWidget* control) { return TextCut(*control).isEmpty(); }

QStringList TextsCut(const QWidget& window)
{
    QStringList found;
    // findChildren searches recursively, so nested controls are checked too. Controls hidden
    // within the window, and separate windows, are skipped.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        const QString why = TextCut(*control);
        if (!why.isEmpty())
            found << QStringLiteral("%1.%2 \"%3\": %4")
                         .arg(window.objectName(), control->objectName(), textOf(*control), why);
    }
    return found;
}

QStringList ShownTextsCut(QWidget& window, const QString& picture)
{
    window.show();
    // A window that is never exposed yields that single finding, with no snapshot and no text
    // checks.
    if (!QTest::qWaitForWindowExposed(&window))
        return {window.objectName() + QStringLiteral(" was never shown")};
    Snapshot(&window, picture);
    return TextsCut(window);
}

QStringList LibraryWindowsCut(ModalDialogs::Script& dialogs, const QString& prefix, const QString& suffix)
{
    QStringList found = passwordDialogCut(prefix, suffix);

    UpdateDlg& update = UpdateDlg::Instance();
    // The timer is stopped before the dialog is shown, so it does not fire during the checks.
    update.TimerUpdate.stop();
    found << ShownTextsCut(update, prefix + "UpdateDlg-answer-" + suffix);
    // Showing the progress row puts the dialog in its searching state, which is checked and saved
    // while the dialog stays shown.
    for (QWidget* searching :
         std::initializer_list<QWidget*>{update.STProgramIsUpdate, update.ProgBarURL, update.PBAbort})
        searching->show();
    found << TextsCut(update);
    Snapshot(&update, prefix + "UpdateDlg-searching-" + suffix);
    update.hide();

    SUUpdateAlert& alert = SUUpdateAlert::Instance();
    // The check is queued as a scripted action on the modal dialog that Ask opens. The lambda
    // holds found, alert and the strings by reference, all of which outlive Ask.
    dialogs.actions << [&](QDialog&) { found << ShownTextsCut(alert, prefix + "SUUpdateAlert-" + suffix); };
    SUAppcastItem item;
    item.displayVersionString = QStringLiteral("2.1");
    item.fileURL = QUrl(QStringLiteral("https://dl.example/p.zip"));
    alert.Ask(item, QStringLiteral("<p>The tables open twice as fast.</p>"));
    alert.hide();

    AboutDlg& about = AboutDlg::Instance();
    about.Init();
    found << ShownTextsCut(about, prefix + "AboutDlg-" + suffix);
    about.hide();

    SplashScreen& splash = SplashScreen::Instance();
    splash.ShowWelcome();
    // The splash timer is stopped before the splash is measured.
    splash.TimerSplash.stop();
    found << ShownTextsCut(splash, prefix + "Splash-" + suffix);
    splash.CacheSplashScreen();

    // Each picture is named after the window's objectName.
    for (QWidget* window : std::initializer_list<QWidget*>{&Tools::Instance(), &WEventLog::Instance()}) {
        found << ShownTextsCut(*window, prefix + window->objectName() + "-" + suffix);
        window->hide();
    }
    return found;
}
