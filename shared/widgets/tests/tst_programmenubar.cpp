// Which items of a menu bar need a handler bound to their name, and which
// names a handler may be bound to: the first item without its handler and
// the first handler without its item, by name, which the programs' builds
// assert are none.
#include "core/MenuItems.h"
#include "widgets/ProgramMenuBar.h"

#include <QByteArrayList>
#include <QTest>

#include <vector>

namespace {

using Kind = ProgramMenuBar::Kind;

bool nothing() { return false; }

// A program with documents: the recent files, an export item of its own
// after a separator, page setup, Select All and the preferences item.
constexpr ProgramMenuBar::Row kDocumentFileItems[] = {
    ProgramMenuBar::kRecents,
    {MenuItems::FichierMenu, "UntitledSeparator1", Kind::Separator, "-", ""},
    {MenuItems::FichierMenu, "MenuExport", Kind::Item, "Export", ""},
    ProgramMenuBar::kPageSetup,
};
constexpr ProgramMenuBar::Row kDocumentEditItems[] = {ProgramMenuBar::kSelectAll};
constexpr ProgramMenuBar::Design kDocument{kDocumentFileItems, kDocumentEditItems, {}, true};
// A program without documents, nor recent files, nor preferences: Select
// All does nothing there.
constexpr ProgramMenuBar::Row kReaderFileItems[] = {ProgramMenuBar::kPageSetup};
constexpr ProgramMenuBar::Design kReader{kReaderFileItems, ProgramMenuBar::kListEditItems,
                                         ProgramMenuBar::kPaletteToolItems, false};

// Every name a handler may be bound to in these bars.
QByteArrayList everyName()
{
    QByteArrayList names{"MenuExport",
                         MenuItems::FilePrtOptions,
                         MenuItems::MenuSuppress,
                         MenuItems::EditSelectAll,
                         MenuItems::MenuShowHideTools,
                         MenuItems::AideHelp,
                         MenuItems::AidePreferences,
                         MenuItems::AideApropos,
                         MenuItems::MenuCheckUpdate};
    for (const char* recent : MenuItems::SubMenu)
        names << recent;
    return names;
}

// Bindings of a handler to each of names, in their order.
std::vector<ProgramMenuBar::Binding> bindingsOf(const QByteArrayList& names)
{
    std::vector<ProgramMenuBar::Binding> bindings;
    for (const QByteArray& name : names)
        bindings.push_back({name.constData(), &nothing});
    return bindings;
}

} // namespace

Q_DECLARE_METATYPE(const ProgramMenuBar::Design*)

class TestProgramMenuBar : public QObject {
    Q_OBJECT
private slots:
    void firstItemWithoutItsHandler_data()
    {
        QTest::addColumn<const ProgramMenuBar::Design*>("design");
        QTest::addColumn<QByteArrayList>("unbound");
        QTest::addColumn<QString>("named");
        const auto row = [](const char* name, const ProgramMenuBar::Design& design, QByteArrayList unbound,
                            const char* named) { QTest::newRow(name) << &design << unbound << QString(named); };
        row("every handler bound", kDocument, {}, "");
        row("the program's own item", kDocument, {"MenuExport"}, "MenuExport");
        row("a recent item", kDocument, {"SubMenu12"}, "SubMenu12");
        row("the deletion of the recent items", kDocument, {MenuItems::MenuSuppress}, "MenuSuppress");
        row("page setup", kDocument, {MenuItems::FilePrtOptions}, "FilePrtOptions");
        row("Select All run by the program", kDocument, {MenuItems::EditSelectAll}, "EditSelectAll");
        row("the preferences item", kDocument, {MenuItems::AidePreferences}, "AidePreferences");
        row("help", kDocument, {MenuItems::AideHelp}, "AideHelp");
        row("the update check", kDocument, {MenuItems::MenuCheckUpdate}, "MenuCheckUpdate");
        row("the first in display order", kDocument, {MenuItems::AideApropos, "MenuExport", MenuItems::AideHelp},
            "MenuExport");
        // Menus, separators, Quit, the standard edit items and an item left
        // without a command need none; nor do items the bar lacks.
        row("a bar without documents", kReader,
            {"MenuExport", MenuItems::EditSelectAll, MenuItems::AidePreferences, MenuItems::MenuSuppress, "SubMenu0"},
            "");
        row("the tool palette's item", kReader, {MenuItems::MenuShowHideTools}, "MenuShowHideTools");
    }
    void firstItemWithoutItsHandler()
    {
        QFETCH(const ProgramMenuBar::Design*, design);
        QFETCH(QByteArrayList, unbound);
        QFETCH(QString, named);
        QByteArrayList names = everyName();
        for (const QByteArray& name : unbound)
            names.removeAll(name);
        const std::vector<ProgramMenuBar::Binding> bindings = bindingsOf(names);
        const std::span<const ProgramMenuBar::Binding> tables[] = {bindings};
        const ProgramMenuBar::ItemName found = ProgramMenuBar::Unbound(*design, tables);
        QCOMPARE(QString::fromLatin1(found.text), named);
        QCOMPARE(found.IsEmpty(), named.isEmpty());
    }

    // Names bound to handlers, in binding order, and the names exempt.
    void firstHandlerWithoutItsItem_data()
    {
        QTest::addColumn<const ProgramMenuBar::Design*>("design");
        QTest::addColumn<QByteArrayList>("bound");
        QTest::addColumn<QByteArrayList>("unshown");
        QTest::addColumn<QString>("named");
        const auto row = [](const char* name, const ProgramMenuBar::Design& design, QByteArrayList bound,
                            QByteArrayList unshown, const char* named) {
            QTest::newRow(name) << &design << bound << unshown << QString(named);
        };
        QByteArrayList documentHandlers = everyName();
        documentHandlers.removeAll(MenuItems::MenuShowHideTools);
        row("every handler reached", kDocument, documentHandlers, {}, "");
        row("every handler reached, a bar without documents", kReader,
            {MenuItems::FilePrtOptions, MenuItems::MenuShowHideTools, MenuItems::AideHelp, MenuItems::AideApropos,
             MenuItems::MenuCheckUpdate},
            {}, "");
        row("a name no bar has", kDocument, {"MenuImport"}, {}, "MenuImport");
        row("an item of another bar", kReader, {"MenuExport"}, {}, "MenuExport");
        row("the preferences item, the bar without it", kReader, {MenuItems::AidePreferences}, {}, "AidePreferences");
        row("a recent item, the bar without recents", kReader, {"SubMenu3"}, {}, "SubMenu3");
        row("the deletion of the recent items, the bar without recents", kReader, {MenuItems::MenuSuppress}, {},
            "MenuSuppress");
        row("the tool palette's item, the bar without it", kDocument, everyName(), {}, "MenuShowHideTools");
        // Items that run no handler: a handler bound to them is never reached.
        row("Select All left without a command", kReader, {MenuItems::EditSelectAll}, {}, "EditSelectAll");
        row("Quit", kDocument, {MenuItems::FileQuit}, {}, "FileQuit");
        row("a standard edit item", kDocument, {MenuItems::EditCopy}, {}, "EditCopy");
        row("a menu", kDocument, {MenuItems::FichierMenu}, {}, "FichierMenu");
        row("the recent-files submenu", kDocument, {MenuItems::MenuOpenRecent}, {}, "MenuOpenRecent");
        row("a separator", kDocument, {"UntitledSeparator1"}, {}, "UntitledSeparator1");
        row("the first in binding order", kDocument, {MenuItems::AideHelp, "MenuImport", MenuItems::FileQuit}, {},
            "MenuImport");
        // An item a bar leaves out on purpose, exempt by its name alone.
        row("exempt", kDocument, {MenuItems::MenuShowHideTools}, {MenuItems::MenuShowHideTools}, "");
        row("exempt, another named", kDocument, {MenuItems::MenuShowHideTools, "MenuImport"},
            {MenuItems::MenuShowHideTools}, "MenuImport");
    }
    void firstHandlerWithoutItsItem()
    {
        QFETCH(const ProgramMenuBar::Design*, design);
        QFETCH(QByteArrayList, bound);
        QFETCH(QByteArrayList, unshown);
        QFETCH(QString, named);
        const std::vector<ProgramMenuBar::Binding> bindings = bindingsOf(bound);
        const std::span<const ProgramMenuBar::Binding> tables[] = {bindings};
        std::vector<const char*> exempt;
        for (const QByteArray& name : unshown)
            exempt.push_back(name.constData());
        const ProgramMenuBar::ItemName found = ProgramMenuBar::Unreached(*design, tables, exempt);
        QCOMPARE(QString::fromLatin1(found.text), named);
        QCOMPARE(found.IsEmpty(), named.isEmpty());
    }
};

QTEST_MAIN(TestProgramMenuBar)
#include "tst_programmenubar.moc"
