// Which items of a menu bar need a handler bound to their name: the first
// one without, by its name, which the programs' builds assert is none.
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
        std::vector<ProgramMenuBar::Binding> bindings;
        const QByteArrayList names = everyName();
        for (const QByteArray& name : names)
            if (!unbound.contains(name))
                bindings.push_back({name.constData(), &nothing});
        const std::span<const ProgramMenuBar::Binding> tables[] = {bindings};
        const ProgramMenuBar::ItemName found = ProgramMenuBar::Unbound(*design, tables);
        QCOMPARE(QString::fromLatin1(found.text), named);
        QCOMPARE(found.IsEmpty(), named.isEmpty());
    }
};

QTEST_MAIN(TestProgramMenuBar)
#include "tst_programmenubar.moc"
