#pragma once
// Whether the texts of a window read whole where its form places them: each
// shown label's, button's and group's text measured with the control's own
// font against its geometry, as the toolkit's style lays it out.
#include <QString>
#include <QStringList>

class QWidget;

namespace ModalDialogs {
class Script;
}

// Why control does not show its whole text, empty when it does (or has no
// text). Its text must fit: a label's within its contents, wrapped when the
// label wraps; a push button's caption within its frame and the style's
// margin; a check box's or radio button's beside its indicator; a group's
// title along its top. The text must lie within the control's parent, which
// clips it, and no control shown over it (a later sibling or a child) may
// paint where it is.
QString TextCut(const QWidget& control);

// True when control shows its whole text (TextCut finds nothing).
bool ShowsWholeText(const QWidget* control);

// The texts cut (TextCut) among the controls of window shown in it, each
// named "<window>.<control> \"<text>\": <why>".
QStringList TextsCut(const QWidget& window);

// Shows window, waits for it on screen, saves its picture as "<picture>"
// (Snapshot) and returns the texts cut in it (TextsCut); the window stays shown.
QStringList ShownTextsCut(QWidget& window, const QString& picture);

// The texts cut (TextsCut) in the library's windows in the language set, as
// the program installed makes them: the password dialog at each step of each
// mode (asked for a file, a new password and its confirmation shown in clear,
// a change's old password and then its new one), the update dialog when it
// answers and while it searches, the update offer (shown through dialogs),
// the about box, the splash window, the tools palette and the event log.
// Each is saved as a picture "<prefix><window>-<step>-<suffix>" and hidden
// again; a step of the password dialog not reached is named too.
QStringList LibraryWindowsCut(ModalDialogs::Script& dialogs, const QString& prefix, const QString& suffix);
