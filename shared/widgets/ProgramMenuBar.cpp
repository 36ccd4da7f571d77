/*
 * Builds a program's menu bar from a flat table of rows and a set of handler bindings. The
 * constructor walks Tree's rows, making menus, items, separators and the recent-files submenu, and
 * then connects each binding to the item of that name. Item looks up actions by object name; Find
 * asks the bar made last; SetCaptions relabels the items from the current language.
 */
#include "widgets/ProgramMenuBar.h"

#include "core/OpenRecentModule_200.h"
#include "core/SabirBasic.h"
#include "widgets/RecentsMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The standard edit items: what each does in a text field.
struct EditItem {
    const char* name;
    const char* slot;
};
// A null slot marks the delete item, which RunEditItem carries out by field type instead of by
// invoking a slot.
const EditItem kEditItems[] = {
    {MenuItems::EditUndo, "undo"},   {MenuItems::EditCut, "cut"},       {MenuItems::EditCopy, "copy"},
    {MenuItems::EditPaste, "paste"}, {MenuItems::EditEffacer, nullptr},
};

using Kind = ProgramMenuBar::Kind;

// This is the bar Find answers for: each constructor sets it, and it is cleared only when that
// same bar is destroyed.
ProgramMenuBar* current = nullptr;

} // namespace

std::vector<ProgramMenuBar::Row> ProgramMenuBar::Tree(const Design& design)
{
    std::vector<Row> tree;
    for (std::span<const Row> part : Parts(design))
        tree.insert(tree.end(), part.begin(), part.end());
    return tree;
}

ProgramMenuBar::ProgramMenuBar(const Design& design, const Bindings& bindings, QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    setNativeMenuBar(false);
    QHash<QString, QMenu*> menus;
    for (const Row& row : Tree(design)) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = Shown(QString::fromUtf8(row.caption));
        // Menu rows must come before the rows that name them, because menus is filled as Menu rows
        // pass.
        QMenu* parentMenu = row.menu ? menus.value(QString::fromLatin1(row.menu)) : nullptr;
        QAction* item = nullptr;
        switch (row.kind) {
        case Kind::Menu: {
            QMenu* menu = addMenu(caption);
            menu->setObjectName(name + QStringLiteral("Items"));
            // A menu whose items are all hidden still opens a pixel wide and
            // high: under X11 a menu once opened at no size never shows again.
            menu->setMinimumSize(1, 1);
            menus.insert(name, menu);
            item = menu->menuAction();
            break;
        }
        // The recent-files rows are made by the module and skip the naming, shortcut and role
        // steps below.
        case Kind::Recents: OpenRecentModule_200::AttachMenu(parentMenu, nullptr, false); continue;
        case Kind::Separator: item = parentMenu->addSeparator(); break;
        default: item = parentMenu->addAction(caption); break;
        }
        item->setObjectName(name);
        item->setShortcut(Shortcut(row.shortcut));
        if (row.kind == Kind::Quit) {
            item->setMenuRole(QAction::QuitRole);
            // Quit closes all windows rather than ending the application directly, so each
            // window's close handling still runs.
            connect(item, &QAction::triggered, qApp, &QApplication::closeAllWindows);
        } else if (row.kind == Kind::Preferences) {
            item->setMenuRole(QAction::PreferencesRole);
        } else if (row.kind == Kind::Application) {
            item->setMenuRole(QAction::ApplicationSpecificRole);
        } else {
            item->setMenuRole(QAction::NoRole);
        }
        if (row.kind == Kind::Edit)
            connect(item, &QAction::triggered, this, [this, name] { RunEditItem(name); });
    }
    // The item is the connection's context, so the connection ends with the item; a binding whose
    // name has no item is passed over.
    for (const Binding& b : bindings.All())
        if (QAction* item = Item(QString::fromLatin1(b.item)))
            connect(item, &QAction::triggered, item, [handler = b.handler] { handler(); });
    current = this;
}

ProgramMenuBar::~ProgramMenuBar()
{
    if (current == this)
        current = nullptr;
}

QAction* ProgramMenuBar::Item(const QString& name) const
{
    if (QAction* item = findChild<QAction*>(name))
        return item;
    // Names not found among the bar's own actions fall back to the recent-files module's items.
    return OpenRecentModule_200::MenuItem(name);
}

QAction* ProgramMenuBar::Find(const QString& name) { return current ? current->Item(name) : nullptr; }

QStringList ProgramMenuBar::NamesOf(const Design& design)
{
    QStringList names;
    for (const Row& row : Tree(design)) {
        // A Recents row adds no name of its own; in its place come the open-recent menu, its
        // submenu items, the separator and MenuSuppress, in that order.
        if (row.kind != Kind::Recents) {
            names << QString::fromLatin1(row.name);
            continue;
        }
        names << QString::fromLatin1(MenuItems::MenuOpenRecent);
        for (const char* recent : MenuItems::SubMenu)
            names << QString::fromLatin1(recent);
        names << QString::fromLatin1(MenuItems::UntitledSeparator) << QString::fromLatin1(MenuItems::MenuSuppress);
    }
    return names;
}

ProgramMenuBar::Bindings::Bindings(BindingTables tables)
{
    for (std::span<const Binding> table : tables)
        m_all.insert(m_all.end(), table.begin(), table.end());
}

ProgramMenuBar::Handler ProgramMenuBar::Bindings::HandlerOf(const QString& item) const
{
    for (const Binding& b : m_all)
        if (item == QLatin1String(b.item))
            return b.handler;
    return nullptr;
}

QStringList ProgramMenuBar::Bindings::Names() const
{
    QStringList names;
    for (const Binding& b : m_all)
        names << QString::fromLatin1(b.item);
    return names;
}

void ProgramMenuBar::SetCaptions()
{
    const QMap<QString, QString>& captions = SabirBasic::state().MenuCaptions;
    // A caption whose name has no item is ignored, so one caption table can serve bars that have
    // fewer items.
    for (auto it = captions.constBegin(); it != captions.constEnd(); ++it)
        if (QAction* item = Item(it.key()))
            item->setText(Shown(it.value()));
}

QString ProgramMenuBar::Shown(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        const QChar next = i + 1 < caption.size() ? caption[i + 1] : QChar();
        // Examples: "A&&B" keeps its escaped ampersand, "Save & Exit" drops the ampersand but
        // keeps both blanks, and "&Open" keeps its mnemonic marker.
        if (c == QLatin1Char('&') && next == QLatin1Char('&')) {
            shown += QStringLiteral("&&");
            ++i;
        } else if (c != QLatin1Char('&') || !next.isSpace()) {
            shown += c;
        }
    }
    return shown;
}

QKeySequence ProgramMenuBar::Shortcut(const char* design)
{
    QStringList keys = QString::fromLatin1(design).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (keys.isEmpty())
        return {};
    // Only the last key is upper-cased before Cmd becomes Ctrl, so "Cmd+z" gives Ctrl+Z; an empty
    // or all-plus design gives no shortcut.
    keys.last() = keys.last().toUpper();
    return QKeySequence(keys.join(QLatin1Char('+')).replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl")),
                        QKeySequence::PortableText);
}

void ProgramMenuBar::RunEditItem(const QString& name)
{
    QWidget* field = QApplication::focusWidget();
    // Edit items act only while a line edit, text edit or plain text edit has focus; anywhere else
    // they do nothing.
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QTextEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field))
        return;
    for (const EditItem& edit : kEditItems) {
        if (name != QLatin1String(edit.name))
            continue;
        if (edit.slot) {
            // The slot is invoked by name, so it must be one these three field types have, such as
            // undo, cut, copy or paste.
            QMetaObject::invokeMethod(field, edit.slot);
        } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
            line->del();
        } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
            text->textCursor().removeSelectedText();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
            plain->textCursor().removeSelectedText();
        }
    }
}
