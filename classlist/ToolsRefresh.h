#pragma once
// The state refresh as a table, free of widgets: from the state of the open
// list, which toolbar buttons are enabled and which picture each shows, which
// list menu items are shown, the public/private button's caption and help
// tag, the changed-state picture and the pupil count text. Menu items are
// shown or hidden, never disabled; toolbar buttons are enabled or disabled,
// never hidden. The new-list and open buttons and the other menu items are
// never touched. The main window applies the result (MW::UpdateTools).
#include <QMap>
#include <QString>

namespace classlist {

namespace ToolsRefresh {

struct Input {
    bool AListIsOpen = false;
    bool CryptageActif = false;
    bool SomeThingHasChanged = false;
    qint32 NbrRecords = 0;
    // The find and replacement texts of the find-and-replace dialog.
    QString find, replace;
    // AListModule's texts: the public/private button's captions and help
    // tags, the text before the pupil count.
    QString StrPublic, StrPrivate, StrPublicHelpTag, StrPrivateHelpTag, StrNumberOfItem;
};

struct Tool {
    bool enabled = false;
    QString picture;
};

struct Result {
    // The toolbar buttons the refresh sets, by name.
    QMap<QString, Tool> tools;
    // The list menu items the refresh sets, by name: shown or hidden.
    QMap<QString, bool> menus;
    QString publicCaption, publicHelpTag;
    // The picture of the changed-state button.
    QString changedPicture;
    QString countText;
};

Result Compute(const Input& in);

} // namespace ToolsRefresh

} // namespace classlist
