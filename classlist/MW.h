#pragma once
// The class-list program's main window: the menu bar, the pupil table of the
// open list, the list's name, the pupil count, the changed-state button, the
// help picture and the list toolbar. A class list file dropped on it is
// merged into the open list; closing it asks to quit (ProgramWindow.h).
// One window (Instance()), created hidden on first use and kept until quit.
//
// The window is the list's view: its table is AListModule's Listbox1, and it
// installs the central refresh of toolbar and menus (App::UpdateTools) and
// the application of its texts after the language routine
// (App::SetWindowLangage). The list's file state lives in ListDocument.
#include "ui_MW.h"
#include "widgets/OneWindow.h"
#include "widgets/ProgramWindow.h"

class ProgramMenuBar;
class QMenu;
class QUrl;

namespace classlist {

class PupilCommands;

class MW : public ProgramWindow, public OneWindow<MW>, public Ui::MW {
    Q_OBJECT
    friend class OneWindow<MW>;

public:
    // The toolbar, the list menu items, the changed-state picture, the pupil
    // count, the list name and the table's visibility, from the list state
    // (ToolsRefresh.h).
    void UpdateTools();
    // The label, heading and toolbar texts of the language just set.
    void SetWindowLangage();

    // A click on a toolbar button: its command, chosen by the button's name
    // (the toolbar's command table).
    void AListToolBar_Action(QAction* item);
    // Fills the table's contextual menu from its command table, each item
    // worded for the number of ticked rows; nothing for a list without pupils.
    void Listbox1_ConstructContextualMenu(QMenu& menu);
    // Runs the contextual command named by the item's tag (PupilCommands).
    void Listbox1_ContextualMenuAction(const QAction* item);
    void Listbox1_CellClick(int row, int column);
    // The modify-pupil operation on the active row.
    void Listbox1_DoubleClick();
    void STListName_MouseDown();
    // The help picture: the help document.
    void CanvasHelp_MouseDown();
    // The window's menu bar.
    ProgramMenuBar& Menus() const;

    // True when a drop of these urls is a class list file to merge: the
    // first url is a local file (not a folder) of the class list type.
    static bool IsClassListDrop(const QList<QUrl>& urls);

    // Row of the latest press on a cell of the pupil table.
    qint32 ActiveRow = 0;
    // Ticked rows, counted by the contextual menu and its commands.
    qint32 NItems = 0;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit MW(QWidget* parent = nullptr);
    ~MW() override;

    void Event_Open();
    void ShowContextualMenu(const QPoint& pos);
    // The contextual commands on the table, its active row and ticked rows.
    PupilCommands Pupils() const;
};

} // namespace classlist
