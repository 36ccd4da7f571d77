#include "widgets/ProgramMenuBar.h"

#include "core/OpenRecentModule_200.h"
#include "widgets/RecentsMenu.h"
#include "core/SabirBasic.h"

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
const EditItem kEditItems[] = {
    {"EditUndo", "undo"}, {"EditCut", "cut"}, {"EditCopy", "copy"}, {"EditPaste", "paste"}, {"EditEffacer", nullptr},
};

ProgramMenuBar* current = nullptr;

} // namespace

ProgramMenuBar::ProgramMenuBar(std::span<const Row> tree, QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    setNativeMenuBar(false);
    QHash<QString, QMenu*> menus;
    for (const Row& row : tree) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = Shown(QString::fromUtf8(row.caption));
        QMenu* parentMenu = row.menu ? menus.value(QString::fromLatin1(row.menu)) : nullptr;
        QAction* item = nullptr;
        switch (row.kind) {
        case Kind::Menu: {
            QMenu* menu = addMenu(caption);
            menu->setObjectName(name + QStringLiteral("Items"));
            menus.insert(name, menu);
            item = menu->menuAction();
            break;
        }
        case Kind::Recents:
            OpenRecentModule_200::AttachMenu(parentMenu, nullptr, false);
            continue;
        case Kind::Separator: item = parentMenu->addSeparator(); break;
        default: item = parentMenu->addAction(caption); break;
        }
        item->setObjectName(name);
        item->setShortcut(Shortcut(row.shortcut));
        if (row.kind == Kind::Quit) {
            item->setMenuRole(QAction::QuitRole);
            connect(item, &QAction::triggered, qApp, &QApplication::closeAllWindows);
        } else if (row.kind == Kind::Preferences) {
            item->setMenuRole(QAction::PreferencesRole);
        } else if (row.kind == Kind::Application) {
            item->setMenuRole(QAction::ApplicationSpecificRole);
        } else {
            item->setMenuRole(QAction::NoRole);
        }
    }
    for (const EditItem& edit : kEditItems) {
        const QString name = QString::fromLatin1(edit.name);
        connect(Item(name), &QAction::triggered, this, [this, name] { RunEditItem(name); });
    }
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
    return OpenRecentModule_200::MenuItem(name);
}

QAction* ProgramMenuBar::Find(const QString& name)
{
    return current ? current->Item(name) : nullptr;
}

QStringList ProgramMenuBar::NamesOf(std::span<const Row> tree)
{
    QStringList names;
    for (const Row& row : tree) {
        if (row.kind != Kind::Recents) {
            names << QString::fromLatin1(row.name);
            continue;
        }
        names << QString::fromLatin1(OpenRecentModule_200::kMenuOpenRecent);
        for (int k = 0; k < OpenRecentModule_200::kMaxRecents; ++k)
            names << OpenRecentModule_200::SubMenuName(k);
        names << QString::fromLatin1(OpenRecentModule_200::kUntitledSeparator)
              << QString::fromLatin1(OpenRecentModule_200::kMenuSuppress);
    }
    return names;
}

void ProgramMenuBar::Bind(std::span<const Binding> bindings)
{
    for (const Binding& b : bindings)
        if (QAction* item = Item(QString::fromLatin1(b.item)))
            connect(item, &QAction::triggered, item, [handler = b.handler] { handler(); });
}

ProgramMenuBar::Handler ProgramMenuBar::HandlerIn(std::span<const Binding> bindings, const QString& item)
{
    for (const Binding& b : bindings)
        if (item == QLatin1String(b.item))
            return b.handler;
    return nullptr;
}

QStringList ProgramMenuBar::NamesIn(std::span<const Binding> bindings)
{
    QStringList names;
    for (const Binding& b : bindings)
        names << QString::fromLatin1(b.item);
    return names;
}

void ProgramMenuBar::SetCaptions()
{
    const QMap<QString, QString>& captions = SabirBasic::state().MenuCaptions;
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
    keys.last() = keys.last().toUpper();
    return QKeySequence(keys.join(QLatin1Char('+')).replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl")),
                        QKeySequence::PortableText);
}

void ProgramMenuBar::RunEditItem(const QString& name)
{
    QWidget* field = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QTextEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field))
        return;
    for (const EditItem& edit : kEditItems) {
        if (name != QLatin1String(edit.name))
            continue;
        if (edit.slot) {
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
