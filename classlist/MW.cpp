/*
 * Builds and drives the main window. The constructor lays out the pupil table, wires toolbar,
 * table and label events, puts the table into AListModule's state, and installs this window's
 * refresh and language routines in App's state. The destructor withdraws them only while they are
 * still this window's. Toolbar clicks and contextual-menu items are dispatched through tables
 * keyed by button name or tag. UpdateTools gathers list and find-dialog state, passes it to
 * ToolsRefresh::Compute and applies the result to buttons, menus and labels. A dropped local file
 * of the class list type is merged into the open list.
 */
#include "classlist/MW.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/CsvExport.h"
#include "classlist/CsvImport.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/ListPrivacy.h"
#include "classlist/ListToolBar.h"
#include "classlist/MainMenuBar.h"
#include "classlist/Pictures.h"
#include "classlist/Printing.h"
#include "classlist/PupilCommands.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Quit.h"
#include "classlist/ToolsRefresh.h"
#include "core/MyFiles.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "widgets/Widgets.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <array>

namespace classlist {

namespace {

// Widths of the table's four columns, ticks first. The constructor applies them by index, so four
// entries are needed.
constexpr int kColumnWidths[] = {20, 200, 200, 200};

// The toolbar's commands, by the name of their button; each gets the pupil
// table.
struct ToolBarCommand {
    // Must equal an object name set in ListToolBar's constructor; a button with no row here does
    // nothing when clicked.
    const char* button;
    void (*run)(QTableWidget& table);
};

const ToolBarCommand kToolBarCommands[] = {
    {"PublicItem", [](QTableWidget&) { ListDocument::DoPublicPrivate(); }},
    {"NewListItem", [](QTableWidget& table) { AListModule::DoNewList(table); }},
    {"AddItem", [](QTableWidget&) { AListModule::AddAnItem(); }},
    {"OpenListItem",
     [](QTableWidget&) {
         // The Merge flag is cleared before OpenBin, the same order the Open List menu handler
         // uses.
         AListModule::state().Merge = false;
         ListDocument::OpenBin();
     }},
    {"MergeListItem", [](QTableWidget&) { ListDocument::MergeList(); }},
    {"SaveListItem", [](QTableWidget&) { ListDocument::Save(); }},
    {"SaveAsListItem", [](QTableWidget&) { ListDocument::SaveAsBin(); }},
    {"FindReplaceTool", [](QTableWidget& table) { ListDocument::DoFindReplace(table); }},
    {"ExcelImportItem", [](QTableWidget&) { ListDocument::DoImportExcel(); }},
    {"ExcelExportItem", [](QTableWidget&) { ListDocument::DoExportExcel(); }},
    {"PrintItem", [](QTableWidget& table) { App::PrintListBox(table); }},
};

using Texts = AListModule::State;
// An item's caption when no row, one row or several rows are ticked.
using Wordings = std::array<QString Texts::*, 3>;

// The same caption whatever the number of ticked rows; for example, always(&Texts::StrShowPsw)
// yields three copies of that member.
constexpr Wordings always(QString Texts::*text) { return {text, text, text}; }

// The pupil table's contextual menu, in its order: each item's tag, its
// caption, its command and, for one item, the module text that keeps the
// caption chosen.
struct ContextualItem {
    const char* tag;
    // Indexed 0 for no ticked rows, 1 for one and 2 for several.
    Wordings captions;
    void (PupilCommands::*run)() const;
    // Left null for items whose chosen caption is not written back into the module's state.
    QString Texts::*chosenCaption = nullptr;
};

// Entries are added to the menu in this order. Their tags are stored on the menu actions and
// matched again when an item is chosen.
const ContextualItem kContextualMenu[] = {
    {"modify", always(&Texts::StrChange0), &PupilCommands::ModifyPupil},
    {"swap", {&Texts::StrSwap0, &Texts::StrSwap1, &Texts::StrSwapN}, &PupilCommands::SwapNames},
    {"delete", {&Texts::StrDelete0, &Texts::StrDelete1, &Texts::StrDeleteN}, &PupilCommands::DeletePupils},
    {"selectall", always(&Texts::StrSelectAll), &PupilCommands::SelectAll},
    {"deselectall", always(&Texts::StrDeselectAll), &PupilCommands::DeselectAll},
    {"showpsw", always(&Texts::StrShowPsw), &PupilCommands::ShowPupilPassword},
    {"erasepsw",
     {&Texts::StrErasePsw0, &Texts::StrErasePsw1, &Texts::StrErasePswN},
     &PupilCommands::ErasePupilPasswords,
     &Texts::StrErasePsw},
};

} // namespace

MW::MW(QWidget* parent) : ProgramWindow(&App::Event_CancelClose, parent)
{
    setupUi(this);
    setMenuBar(new MainMenuBar(this));
    // Window height is 573 for the content, plus the toolbar's fixed height of 60, plus the menu
    // bar's size hint; the window cannot be resized.
    setFixedSize(700, 573 + AListToolBar->height() + menuBar()->sizeHint().height());

    QFont nameFont = Widgets::SystemFont(true);
    nameFont.setPixelSize(16);
    nameFont.setItalic(true);
    STListName->setFont(nameFont);
    QPalette blue = STListName->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    STListName->setPalette(blue);

    BBHasChanged->setIcon(Pictures::Icon(QStringLiteral("IconeUntouch20x20")));
    ImageWell1->setPixmap(Pictures::Pixmap(QStringLiteral("Icon128")));
    // The help picture has no paint or click code of its own; eventFilter draws it and handles its
    // clicks.
    CanvasHelp->installEventFilter(this);
    CanvasHelp->setCursor(Qt::PointingHandCursor);

    QTableWidget& table = *Listbox1;
    PupilTable::Setup(table);
    // Ticked rows are read through PupilTable, separately from this single selection.
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setDragDropMode(QAbstractItemView::NoDragDrop);
    table.setContextMenuPolicy(Qt::CustomContextMenu);
    table.verticalHeader()->hide();
    QHeaderView& headings = *table.horizontalHeader();
    headings.setSectionResizeMode(QHeaderView::Fixed);
    headings.setSectionsMovable(false);
    headings.setSectionsClickable(false);
    headings.setHighlightSections(false);
    headings.setStretchLastSection(false);
    for (int column = 0; column < 4; ++column)
        table.setColumnWidth(column, kColumnWidths[column]);
    // Design headings; SetWindowLangage replaces them when the language is known.
    table.setHorizontalHeaderLabels(
        {QStringLiteral("S"), QStringLiteral("Name"), QStringLiteral("First name"), QString()});
    // Hidden until UpdateTools applies the document's Listbox1Visible.
    table.hide();

    connect(AListToolBar, &QToolBar::actionTriggered, this, &MW::AListToolBar_Action);
    // A press records ActiveRow, the row that single-row commands act on.
    connect(&table, &QTableWidget::cellPressed, this, &MW::Listbox1_CellClick);
    connect(Listbox1, &PupilListBox::DoubleClick, this, &MW::Listbox1_DoubleClick);
    connect(&table, &QWidget::customContextMenuRequested, this, &MW::ShowContextualMenu);
    STListName->installEventFilter(this);

    // From here on, code that reaches the table through AListModule's state finds this window's
    // table, and the App callbacks call this window.
    AListModule::state().Listbox1 = &table;
    App::state().UpdateTools = [this] { UpdateTools(); };
    App::state().SetWindowLangage = [this] { SetWindowLangage(); };
    SetWindowLangage();
    Event_Open();
}

MW::~MW()
{
    // Clears the shared entries only if they still point at this window's table, so another
    // registration is not erased.
    if (AListModule::state().Listbox1 == Listbox1) {
        AListModule::state().Listbox1 = nullptr;
        App::state().UpdateTools = nullptr;
        App::state().SetWindowLangage = nullptr;
    }
}

void MW::Event_Open()
{
    STListName->setText(QString());
    // Shows the count label followed by "0" until the first refresh.
    STNbrRecords->setText(AListModule::state().StrNumberOfItem + QStringLiteral("0"));
    Widgets::SetTop(STNbrRecords, Listbox1->y());
    // The changed-state button sits 5 pixels below the count label, which itself is aligned with
    // the table's top.
    Widgets::SetTop(BBHasChanged, STNbrRecords->y() + STNbrRecords->height() + 5);
    setAcceptDrops(true);
}

void MW::UpdateTools()
{
    const AListModule::State& list = AListModule::state();
    ToolsRefresh::Input in{.AListIsOpen = list.AListIsOpen,
                           .CryptageActif = list.CryptageActif,
                           .SomeThingHasChanged = App::state().SomeThingHasChanged,
                           .NbrRecords = list.NbrRecords,
                           .find = {},
                           .replace = {},
                           .StrPublic = list.StrPublic,
                           .StrPrivate = list.StrPrivate,
                           .StrPublicHelpTag = list.StrPublicHelpTag,
                           .StrPrivateHelpTag = list.StrPrivateHelpTag,
                           .StrNumberOfItem = list.StrNumberOfItem};
    // The find dialog is made, hidden, only once the list has pupils.
    if (list.NbrRecords > 0) {
        const FindReplaceDlg& find = FindReplaceDlg::Instance();
        // The replace text is read only when there is a find text; otherwise it stays empty.
        in.find = find.EFStringToFind->text();
        if (!in.find.isEmpty())
            in.replace = find.EFReplaceByString->text();
    }
    const ToolsRefresh::Result r = ToolsRefresh::Compute(in);

    const ListToolBar& bar = *AListToolBar;
    // Each entry names a button by its object name and gives its enabled state and picture.
    for (auto it = r.tools.constBegin(); it != r.tools.constEnd(); ++it) {
        QAction* item = bar.findChild<QAction*>(it.key());
        item->setEnabled(it.value().enabled);
        ListToolBar::SetPicture(item, it.value().picture);
    }
    // The Public button is not in the result's tool map; its caption and help tag come from the
    // result's own fields.
    bar.PublicItem()->setText(r.publicCaption);
    bar.PublicItem()->setToolTip(r.publicHelpTag);
    // Each entry maps a menu item name to whether it is shown.
    for (auto it = r.menus.constBegin(); it != r.menus.constEnd(); ++it)
        Menus().Item(it.key())->setVisible(it.value());
    BBHasChanged->setIcon(Pictures::Icon(r.changedPicture));
    STNbrRecords->setText(r.countText);

    const ListDocument::State& doc = ListDocument::state();
    // A name longer than the label ends in an ellipsis, never cut mid-word.
    STListName->setText(
        STListName->fontMetrics().elidedText(doc.STListName, Qt::ElideRight, STListName->contentsRect().width()));
    Listbox1->setVisible(doc.Listbox1Visible);
}

// Casts the bar that the constructor installed with setMenuBar.
ProgramMenuBar& MW::Menus() const { return *static_cast<ProgramMenuBar*>(menuBar()); }

void MW::SetWindowLangage()
{
    Menus().SetCaptions();
    // Menu captions are always reset; the window's own texts change only for a known language and
    // otherwise keep their previous wording.
    if (!IsKnownLangage(SabirBasic::state().Langage))
        return;
    const AListModule::State& t = AListModule::state();
    STListNameStr->setText(t.STListNameStrText);
    STListName->setToolTip(t.STListNameHelpTag);
    // The headings are one tab-separated string, so "a\tb\tc\td" gives four column labels.
    Listbox1->setHorizontalHeaderLabels(t.Listbox1InitialValue.split(QLatin1Char('\t')));

    const ListToolBar& bar = *AListToolBar;
    const std::pair<QAction*, const QString&> tags[] = {
        {bar.NewListItem(), t.NewListItemHelpTag},         {bar.OpenListItem(), t.OpenListItemHelpTag},
        {bar.MergeListItem(), t.MergeListItemHelpTag},     {bar.AddItem(), t.AddItemHelpTag},
        {bar.SaveListItem(), t.SaveListItemHelpTag},       {bar.SaveAsListItem(), t.SaveAsListItemHelpTag},
        {bar.FindReplaceTool(), t.FindReplaceToolHelpTag}, {bar.ExcelImportItem(), t.ExcelImportItemHelpTag},
        {bar.ExcelExportItem(), t.ExcelExportItemHelpTag}, {bar.PrintItem(), t.PrintItemHelpTag},
    };
    for (const auto& [item, tag] : tags) {
        // Each button's text is emptied and its wording goes to the tooltip. The Public button is
        // left to UpdateTools.
        item->setText(QString());
        item->setToolTip(tag);
    }
}

void MW::AListToolBar_Action(QAction* item)
{
    const QString name = item->objectName();
    for (const ToolBarCommand& command : kToolBarCommands) {
        if (name == QLatin1String(command.button)) {
            // The table is passed to every command; most of them ignore it.
            command.run(*Listbox1);
            return;
        }
    }
}

// Built fresh from the current ActiveRow and NItems, so NItems must be counted before a command
// runs.
PupilCommands MW::Pupils() const { return PupilCommands(*Listbox1, ActiveRow, NItems); }

void MW::Listbox1_ConstructContextualMenu(QMenu& menu)
{
    AListModule::State& s = AListModule::state();
    // With no pupils the menu stays empty, and ShowContextualMenu then shows nothing.
    if (s.NbrRecords <= 0)
        return;
    NItems = AListModule::FindSeletedItems();
    // For example, five ticked rows give qMin(5, 2) = 2, which picks the several-rows wording.
    const int wording = qMin(NItems, 2); // none, one or several ticked rows
    for (const ContextualItem& item : kContextualMenu) {
        const QString& caption = s.*item.captions[wording];
        if (item.chosenCaption)
            s.*item.chosenCaption = caption;
        menu.addAction(caption)->setData(QString::fromLatin1(item.tag));
    }
}

void MW::Listbox1_ContextualMenuAction(const QAction* item)
{
    // Recounted here so the command sees the current number of ticked rows.
    NItems = AListModule::FindSeletedItems();
    const QString tag = item->data().toString();
    for (const ContextualItem& command : kContextualMenu) {
        if (tag == QLatin1String(command.tag)) {
            (Pupils().*command.run)();
            return;
        }
    }
}

void MW::Listbox1_CellClick(int row, int) { ActiveRow = row; }

void MW::Listbox1_DoubleClick() { Pupils().ModifyPupil(); }

void MW::STListName_MouseDown() { ListDocument::RenameList(); }

void MW::ShowContextualMenu(const QPoint& pos)
{
    QMenu menu;
    Listbox1_ConstructContextualMenu(menu);
    if (menu.isEmpty())
        return;
    // exec returns null when the menu is dismissed, and then nothing runs.
    if (const QAction* chosen = menu.exec(Listbox1->viewport()->mapToGlobal(pos)))
        Listbox1_ContextualMenuAction(chosen);
}

bool MW::IsClassListDrop(const QList<QUrl>& urls)
{
    // Only the first URL is checked; in a drop of three files the other two are ignored.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return false;
    const QString path = urls.first().toLocalFile();
    // isFile rejects folders; Matches checks the class list file type.
    return QFileInfo(path).isFile() && MyFiles::Bin().Matches(path);
}

// Entering uses the same test as moving, so acceptance shows from the first moment of the drag.
void MW::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void MW::dragMoveEvent(QDragMoveEvent* e)
{
    if (IsClassListDrop(e->mimeData()->urls()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void MW::dropEvent(QDropEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    if (!IsClassListDrop(urls)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // The dropped list is merged into the open list; it does not replace it.
    ListDocument::MergeFile(urls.first().toLocalFile());
}

void MW::CanvasHelp_MouseDown() { Shell::ShowHelp(); }

bool MW::eventFilter(QObject* watched, QEvent* e)
{
    // Draws the help picture at the top-left corner and returns true so the label's own painting
    // is skipped.
    if (watched == CanvasHelp && e->type() == QEvent::Paint) {
        QPainter painter(CanvasHelp);
        painter.drawPixmap(0, 0, Pictures::Pixmap(QStringLiteral("IconeHelp24x24")));
        return true;
    }
    if (watched == CanvasHelp && e->type() == QEvent::MouseButtonPress) {
        CanvasHelp_MouseDown();
        return true;
    }
    // A press on the list name starts renaming the list.
    if (watched == STListName && e->type() == QEvent::MouseButtonPress) {
        STListName_MouseDown();
        return true;
    }
    // All other events go to the base class.
    return QMainWindow::eventFilter(watched, e);
}

} // namespace classlist
