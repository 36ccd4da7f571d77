/*
 * Runs the find-and-replace dialog over a pupil table. Its constructor connects the four buttons
 * and puts the search cursor at row 0, Name column. ShowModal records the table before the modal
 * run. Each search button then goes through Search, which checks both texts, builds a request from
 * the fields and the column radio buttons, calls SearchNext, and moves the dialog off the row that
 * is left selected.
 */
#include "classlist/FindReplaceDlg.h"

#include "classlist/AListModule.h"
#include "classlist/PupilTable.h"
#include "classlist/Storable.h"
#include "core/Placement.h"
#include "core/SabirBasic.h"
#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTableWidget>

namespace classlist {

namespace {
// The keys of the search buttons.
struct ButtonKey {
    // Matched against a button's objectName. Keys are in portable form so they parse the same on
    // every platform.
    const char* button;
    const char* key;
};
const ButtonKey kKeys[] = {
    {"PBSearchNext", "Ctrl+G"}, {"PBSearchAndReplace", "Ctrl+T"}, {"PBReplaceAll", "Ctrl+Alt+R"}};
} // namespace

FindReplaceDlg::FindReplaceDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    setFixedSize(604, 215);
    connect(PBSearchNext, &QPushButton::clicked, this, &FindReplaceDlg::PBSearchNext_Action);
    connect(PBSearchAndReplace, &QPushButton::clicked, this, &FindReplaceDlg::PBSearchAndReplace_Action);
    connect(PBReplaceAll, &QPushButton::clicked, this, &FindReplaceDlg::PBReplaceAll_Action);
    connect(PBClose, &QPushButton::clicked, this, &FindReplaceDlg::PBClose_Action);
    Event_Open();
}

void FindReplaceDlg::Event_Open()
{
    // The cursor is reset only here, in the constructor, not at each ShowModal.
    AListModule::state().CurrentSearchRow = 0;
    AListModule::state().CurrentSearchColumn = PupilTable::Name;
    for (QPushButton* button : {PBSearchNext, PBReplaceAll, PBSearchAndReplace, PBClose})
        Widgets::SetHeight(button, SabirBasic::state().PBHeight);
}

void FindReplaceDlg::ShowModal(QTableWidget& table)
{
    // Set before the run, because every search button dereferences m_table.
    m_table = &table;
    ModalDialogs::RunModal(*this);
}

void FindReplaceDlg::SetButtonText(QPushButton* button, const QString& caption)
{
    for (const ButtonKey& k : kKeys) {
        // A button with no entry here keeps its text. For example, PBSearchNext with "Next"
        // becomes "Next" plus the native form of Ctrl+G.
        if (button->objectName() != QLatin1String(k.button))
            continue;
        const QKeySequence key(QString::fromLatin1(k.key), QKeySequence::PortableText);
        // A button's text sets its shortcut: the key comes after.
        button->setText(caption + QLatin1Char(' ') + key.toString(QKeySequence::NativeText));
        button->setShortcut(key);
    }
}

AListModule::SearchRequest FindReplaceDlg::Request(bool doReplace, bool all) const
{
    using AListModule::SearchColumns;
    // RBField1 picks names and RBField2 picks first names; with neither checked, both columns are
    // searched.
    const SearchColumns columns = RBField1->isChecked()   ? SearchColumns::Names
                                  : RBField2->isChecked() ? SearchColumns::FirstNames
                                                          : SearchColumns::Both;
    return {.find = EFStringToFind->text(),
            .replace = doReplace ? EFReplaceByString->text() : QString(),
            .doReplace = doReplace,
            .all = all,
            .columns = columns};
}

void FindReplaceDlg::Search(bool doReplace, bool all)
{
    // Both texts are checked even for a plain search, so an unstorable replacement also blocks
    // Search Next.
    if (!AListModule::AcceptStorable({EFStringToFind->text(), EFReplaceByString->text()}))
        return;
    AListModule::SearchNext(*m_table, Request(doReplace, all));
    // With no row selected, the dialog stays where it is.
    const QModelIndexList found = m_table->selectionModel()->selectedRows(PupilTable::Name);
    if (found.isEmpty())
        return;
    const QRect cell = m_table->visualRect(found.first());
    const QWidget* view = m_table->viewport();
    // The found row spans the viewport's full width in global coordinates, the same space
    // frameGeometry uses.
    const QRect row(view->mapToGlobal(QPoint(0, cell.top())), QSize(view->width(), cell.height()));
    const QScreen* screen = m_table->screen();
    // Without a screen, KeepClear is given an empty rectangle as the available area.
    move(Placement::KeepClear(frameGeometry(), row, screen ? screen->availableGeometry() : QRect()));
}

void FindReplaceDlg::PBSearchNext_Action() { Search(false, false); }

void FindReplaceDlg::PBSearchAndReplace_Action() { Search(true, false); }

void FindReplaceDlg::PBReplaceAll_Action() { Search(true, true); }

// Hiding keeps the instance and its texts for later use.
void FindReplaceDlg::PBClose_Action() { hide(); }

void FindReplaceDlg::closeEvent(QCloseEvent* e) { e->accept(); }

} // namespace classlist
