// The state refresh as a table: which toolbar buttons are enabled, which
// list menu items are shown, and the pictures and texts, from the list state.
#include "classlist/ToolsRefresh.h"

#include <QTest>

using namespace classlist;

namespace {

// The names of the enabled buttons and of the shown menu items, each joined.
QString enabled(const ToolsRefresh::Result& r)
{
    // Names come in the container's iteration order, and the table's expected strings rely on that
    // order being alphabetical; a disabled button is left out.
    QStringList names;
    for (auto it = r.tools.constBegin(); it != r.tools.constEnd(); ++it)
        if (it.value().enabled)
            names << it.key();
    return names.join(' ');
}

QString shown(const ToolsRefresh::Result& r)
{
    // The same as enabled, for the menu items whose value is true.
    QStringList names;
    for (auto it = r.menus.constBegin(); it != r.menus.constEnd(); ++it)
        if (it.value())
            names << it.key();
    return names.join(' ');
}

ToolsRefresh::Input english()
{
    // Only the texts compared by table() are set. The counter prefix yields "Number of item: 3"
    // for three pupils.
    ToolsRefresh::Input in;
    in.StrPublicHelpTag = "Make the List private (crypted)";
    in.StrPrivateHelpTag = "Make the List public";
    in.StrNumberOfItem = "Number of item: ";
    return in;
}

} // namespace

class TestToolsRefresh : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        // Each row is one list state and the full names expected enabled and shown. Read together,
        // the rows give the rules: a closed list offers nothing whatever else is set, an open one
        // offers adding, importing, merging and the privacy button, and a changed flag adds
        // saving.
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("priv");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("pupils");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("tools");
        QTest::addColumn<QString>("menus");
        QTest::newRow("start-up") << false << false << false << 0 << ""
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("new list") << true << false << false << 0 << ""
                                  << ""
                                  << "AddItem ExcelImportItem MergeListItem PublicItem"
                                  << "MenuAddItem MenuMergeList MenuRenameListItem";
        QTest::newRow("new list changed") << true << false << true << 0 << ""
                                          << ""
                                          << "AddItem ExcelImportItem MergeListItem PublicItem SaveListItem"
                                          << "MenuAddItem MenuMergeList MenuRenameListItem";
        // Privacy adds only the password menu item; the toolbar set is the same as for a public
        // list.
        QTest::newRow("new private list") << true << true << false << 0 << ""
                                          << ""
                                          << "AddItem ExcelImportItem MergeListItem PublicItem"
                                          << "MenuAddItem MenuChangePsw MenuMergeList MenuRenameListItem";
        // Pupils add export, find, print and save-as, and the save and search-next menu items,
        // although nothing has changed and no search text is set. The save button still waits for
        // a change.
        QTest::newRow("pupils, saved")
            << true << false << false << 3 << ""
            << ""
            << "AddItem ExcelExportItem ExcelImportItem FindReplaceTool MergeListItem PrintItem PublicItem "
               "SaveAsListItem"
            << "MenuAddItem MenuMergeList MenuPrintItem MenuRenameListItem MenuSaveList MenuSearchNext";
        // A find text alone shows nothing more: the replace menu items need both texts.
        QTest::newRow("find text only") << true << false << false << 3 << "mar"
                                        << ""
                                        << "AddItem ExcelExportItem ExcelImportItem FindReplaceTool MergeListItem "
                                           "PrintItem PublicItem SaveAsListItem"
                                        << "MenuAddItem MenuMergeList MenuPrintItem MenuRenameListItem "
                                           "MenuSaveList MenuSearchNext";
        QTest::newRow("both texts") << true << false << false << 3 << "mar"
                                    << "mor"
                                    << "AddItem ExcelExportItem ExcelImportItem FindReplaceTool MergeListItem "
                                       "PrintItem PublicItem SaveAsListItem"
                                    << "MenuAddItem MenuMergeList MenuPrintItem MenuRenameListItem MenuReplaceAll "
                                       "MenuSaveList MenuSearchAndReplace MenuSearchNext";
        // Blanks are not trimmed away: a single blank in each field counts as a text, and one
        // pupil is enough.
        QTest::newRow("blanks are a text") << true << false << false << 1 << " "
                                           << " "
                                           << "AddItem ExcelExportItem ExcelImportItem FindReplaceTool "
                                              "MergeListItem PrintItem PublicItem SaveAsListItem"
                                           << "MenuAddItem MenuMergeList MenuPrintItem MenuRenameListItem "
                                              "MenuReplaceAll MenuSaveList MenuSearchAndReplace MenuSearchNext";
        // Both texts with no pupils show no search items, so the replace items need pupils as well
        // as texts.
        QTest::newRow("both texts, no pupils") << true << false << false << 0 << "mar"
                                               << "mor"
                                               << "AddItem ExcelImportItem MergeListItem PublicItem"
                                               << "MenuAddItem MenuMergeList MenuRenameListItem";
    }
    void table()
    {
        QFETCH(bool, open);
        QFETCH(bool, priv);
        QFETCH(bool, changed);
        QFETCH(int, pupils);
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, tools);
        QFETCH(QString, menus);
        ToolsRefresh::Input in = english();
        in.AListIsOpen = open;
        in.CryptageActif = priv;
        in.SomeThingHasChanged = changed;
        in.NbrRecords = pupils;
        in.find = find;
        in.replace = replace;
        const ToolsRefresh::Result r = ToolsRefresh::Compute(in);
        // All nine buttons and all nine menu items are present whatever their state, so a disabled
        // one is an entry set to false, not a missing one.
        QCOMPARE(r.tools.size(), 9);
        QCOMPARE(r.menus.size(), 9);
        QCOMPARE(enabled(r), tools);
        QCOMPARE(shown(r), menus);
        // The privacy button's picture and help text follow CryptageActif: a private list gets the
        // private picture and the help text that offers to make it public.
        QCOMPARE(r.tools["PublicItem"].picture, QString(priv ? "IconePrivate32x32" : "IconePublic32x32"));
        QCOMPARE(r.publicHelpTag, in.CryptageActif ? in.StrPrivateHelpTag : in.StrPublicHelpTag);
        // The changed picture follows SomeThingHasChanged. The count is the prefix followed by the
        // pupil number, for example "Number of item: 0" for a new list.
        QCOMPARE(r.changedPicture, QString(changed ? "IconeTouch20x20" : "IconeUntouch20x20"));
        QCOMPARE(r.countText, "Number of item: " + QString::number(pupils));
        // The normal pictures, enabled or not; the new-list and open buttons untouched.
        QCOMPARE(r.tools["SaveListItem"].picture, QString("IconeSave"));
        QCOMPARE(r.tools["FindReplaceTool"].picture, QString("Find"));
        QVERIFY(!r.tools.contains("NewListItem") && !r.tools.contains("OpenListItem"));
    }

    void manyPupilsAreCountedInPlainDecimal()
    {
        ToolsRefresh::Input in = english();
        in.AListIsOpen = true;
        in.NbrRecords = 1234;
        // 1234 must come out with no group separator, as "1234" and not "1,234".
        QCOMPARE(ToolsRefresh::Compute(in).countText, QString("Number of item: 1234"));
    }
};

QTEST_GUILESS_MAIN(TestToolsRefresh)
#include "tst_toolsrefresh.moc"
