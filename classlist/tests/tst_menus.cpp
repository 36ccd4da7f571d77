// The menu bar: every item found by its name, its caption in the three
// languages and its shortcut; the handlers bound to the names, what each does
// and what it returns; the list menu items shown by the state refresh.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/MenuCommands.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"
#include "classlist/tests/ListAnswers.h"
#include "core/ClassListFile.h"
#include "core/OpenRecentModule_200.h"

#include "widgets/ProgramMenuBar.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include <QTest>

using namespace classlist;

namespace {

MW& window() { return MW::Instance(); }

QAction* item(const QString& name) { return MainMenuBar::Find(name); }

QString writeList(const QString& path, const QStringList& names)
{
    QList<TRecord> records;
    for (const QString& n : names)
        records.append(TRecord::Make(n, "Léa", "-"));
    return WriteFile(path, ClassListFile::Write(records, false));
}

// The window's list of these pupils, read from a file and unchanged.
void showList(const QStringList& names)
{
    AListModule::State& list = AListModule::state();
    list.MyRecord.clear();
    for (const QString& n : names)
        list.MyRecord.append(TRecord::Make(n, "Léa", "-"));
    list.AListIsOpen = true;
    ListDocument::state().Listbox1Visible = true;
    App::state().SomeThingHasChanged = false;
    AListModule::PutRecordsToList();
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    // The window and the module states are single instances reached through Instance() and
    // state(), so without this reset each test's changes would carry into the next.
    void cleanup() { ResetAll(); }

    // Of the 54 found names, the top-level titles are checked in bar order, and the recent menu is
    // checked for its fifteen SubMenu entries followed by a separator and the delete item.
    void everyItemIsFoundByItsName()
    {
        ClassListFixture fx;
        MW& w = window();
        const QStringList names = MainMenuBar::Names();
        QCOMPARE(names.size(), 54);
        for (const QString& name : names) {
            QAction* found = item(name);
            QVERIFY2(found, qPrintable(name));
            QCOMPARE(found->objectName(), name);
        }
        // MenuShowHideTools is bound to a handler but has no menu item, so Find returns null for
        // it.
        QVERIFY(!item("MenuShowHideTools"));
        QStringList menus;
        for (const QAction* top : w.menuBar()->actions())
            menus << top->objectName();
        QCOMPARE(menus, QStringList({"FichierMenu", "EditMenu", "MenuTools", "AideMenu"}));
        QStringList recents;
        for (const QAction* a : item("MenuOpenRecent")->menu()->actions())
            recents << a->objectName();
        // There are 17 entries: SubMenu0 to SubMenu14, then UntitledSeparator and MenuSuppress,
        // which is why mid(14) yields exactly three names.
        QCOMPARE(recents.size(), 17);
        QCOMPARE(recents.first(), QString("SubMenu0"));
        QCOMPARE(recents.mid(14), QStringList({"SubMenu14", "UntitledSeparator", "MenuSuppress"}));
    }

    void captionsInTheThreeLanguages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        // The row name is also its first data column, so a failing row is reported under the
        // item's own name.
        const auto row = [](const char* name, QStringList captions) { QTest::newRow(name) << name << captions; };
        // The German caption "& Datei" marks a blank: no letter is underlined.
        row("FichierMenu", {"&File", "&Fichier", " Datei"});
        row("FilePrtOptions", {"Printer options...", "Mise en page...", "Seite einrichten ..."});
        row("EditMenu", {"Edit", "Édition", "Bearbeiten"});
        row("MenuTools", {"Tools", "Outils", "Extras"});
        row("AideMenu", {"Help", "Aide", "Hilfe"});
        row("AideApropos", {"About Orvantelline...", "À propos de Orvantelline...", "Über Orvantelline..."});
        row("AidePreferences", {"Preferences...", "Préférences...", "Einstellungen ..."});
        row("AideHelp", {"Orvantelline help...", "Aide de Orvantelline...", "Hilfe Orvantelline..."});
        row("MenuCheckUpdate", {"Check for update", "Vérifier les mises à jour", "Nach Updates suchen"});
        row("MenuOpenRecent", {"Open recents...", "Ouvrir récents...", "Zuletzt geöffnete..."});
        row("MenuSuppress", {"Delete recents files entries", "Effacer les entrées de fichiers récents",
                             "Löschen Sie die Einträge der zuletzt Dateien"});
        row("MenuNewList", {"New List", "Nouvelle liste", "Neue Liste"});
        row("MenuAddItem", {"Add Item", "Ajouter un Item", "Element hinzufügen"});
        row("MenuOpenList", {"Open List", "Ouvrir une Liste", "Öffnen einer Liste"});
        row("MenuSaveList", {"Save List", "Enregistrer la Liste", "Speichern der Liste"});
        row("MenuSaveAsItem", {"Save List As...", "Enregistrer la liste sous...", "Liste speichern unter ..."});
        row("MenuSearchNext", {"Find", "Chercher", "Suchen"});
        row("MenuSearchAndReplace",
            {"Find next and replace", "Chercher Suivant et Remplace", "Vorwärts Suchen und Ersetzen"});
        row("MenuReplaceAll", {"Replace All", "Tout Remplacer", "Alle Ersetzen"});
        row("EditSelectAll", {"Select All", "Tout Sélectionner", "Alles auswählen"});
        row("MenuDeselectAll", {"Deselect All", "Tout Déselectionner", "Alles deselektieren"});
        row("MenuChangePsw", {"Change Password", "Changer de Mot de Passe", "Passwort ändern"});
        row("MenuPrintItem", {"Print", "Imprimer", "Drucken"});
        row("MenuRenameListItem", {"Rename List", "Renommer la Liste", "Umbenennen der Liste"});
        // No routine names these: their design captions stay in every language.
        row("MenuMergeList", {"Merge List", "Merge List", "Merge List"});
        row("FileQuit", {"Quitter", "Quitter", "Quitter"});
        row("EditUndo", {"Annuler", "Annuler", "Annuler"});
        row("EditCopy", {"&Copier", "&Copier", "&Copier"});
        row("EditEffacer", {"Effacer", "Effacer", "Effacer"});
    }
    void shownCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        // Shown drops an ampersand only when a blank follows it. A doubled ampersand, a trailing
        // one, or one before a letter is kept as written.
        QTest::newRow("a letter") << "&File"
                                  << "&File";
        QTest::newRow("a blank") << "& Datei"
                                 << " Datei";
        // The blank after the removed ampersand is kept, so "Save & quit" becomes "Save" followed
        // by two blanks and "quit".
        QTest::newRow("a blank inside") << "Save & quit"
                                        << "Save  quit";
        QTest::newRow("an ampersand shown") << "A && B"
                                            << "A && B";
        QTest::newRow("an ampersand shown before a blank") << "A&& B"
                                                           << "A&& B";
        QTest::newRow("none") << "Edit"
                              << "Edit";
        QTest::newRow("last") << "Edit&"
                              << "Edit&";
    }
    void shownCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(ProgramMenuBar::Shown(caption), shown);
    }

    void captionsInTheThreeLanguages()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        ClassListFixture fx;
        // Builds the main window before the language is applied, because every name is looked up
        // in its menu bar.
        window();
        // Index 0 is English, 1 is French and 2 is German, in the order of each captions row.
        for (int lang = 0; lang < 3; ++lang) {
            ApplyLangage(lang);
            QCOMPARE(item(name)->text(), captions[lang]);
        }
        // Any other index changes no caption.
        ApplyLangage(5);
        QCOMPARE(item(name)->text(), captions[2]);
    }

    void shortcutsNameCtrl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        const char* rows[][2] = {
            {"MenuNewList", "Ctrl+Shift+N"},
            {"MenuAddItem", "Ctrl+N"},
            {"MenuOpenList", "Ctrl+O"},
            {"MenuMergeList", "Ctrl+M"},
            {"MenuSaveList", "Ctrl+S"},
            {"MenuSaveAsItem", "Ctrl+Shift+S"},
            {"MenuPrintItem", "Ctrl+P"},
            {"FileQuit", "Ctrl+Q"},
            {"EditUndo", "Ctrl+Z"},
            {"EditCut", "Ctrl+X"},
            {"EditCopy", "Ctrl+C"},
            {"EditPaste", "Ctrl+V"},
            {"EditSelectAll", "Ctrl+A"},
            {"MenuDeselectAll", "Ctrl+U"},
            {"MenuSearchNext", "Ctrl+F"},
            {"MenuSearchAndReplace", "Ctrl+T"},
            {"MenuReplaceAll", "Ctrl+Shift+R"},
            {"MenuRenameListItem", "Ctrl+R"},
            {"AideHelp", "F1"},
            {"AidePreferences", ""},
            {"MenuChangePsw", ""},
            {"FilePrtOptions", ""},
            {"AideApropos", ""},
            {"EditEffacer", ""},
        };
        // An empty keys column means the item has no shortcut, since an empty QKeySequence prints
        // as an empty string in PortableText.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << r[0] << r[1];
    }
    void shortcutsNameCtrl()
    {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        ClassListFixture fx;
        window();
        QCOMPARE(item(name)->shortcut().toString(QKeySequence::PortableText), keys);
    }

    void shortcutRunsItsCommand()
    {
        ClassListFixture fx;
        MW& w = window();
        // Item visibility is refreshed before showing the window, and the window must be active
        // for the key clicks below to reach its shortcuts.
        App::UpdateTools();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Queues the answer for the next dialog that opens; fx.dialogs.shown then records each
        // dialog's name in the order it appeared.
        fx.dialogs.actions << ListAnswers::ConfirmNewList("CE1", false);
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fx.dialogs.shown, QStringList({"NewListDlg"}));
        QVERIFY(AListModule::state().AListIsOpen);
        // Ctrl+N adds a pupil once a list is open.
        fx.dialogs.actions << ListAnswers::TypePupil("Martin", "Léa");
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(AListModule::state().NbrRecords, 1);
        w.hide();
    }

    // The binding table keeps its insertion order: the five application dialogs come first, then
    // SubMenu0, MenuSuppress and MenuCheckUpdate at 15 and 16, and SubMenu14 last, for 36 names in
    // all.
    void namesAreBoundInOrder()
    {
        const QStringList bound = App::MenuBindings().Names();
        QCOMPARE(bound.size(), 36);
        QCOMPARE(bound.mid(0, 6), QStringList({"AidePreferences", "AideApropos", "FilePrtOptions", "AideHelp",
                                               "MenuShowHideTools", "SubMenu0"}));
        QCOMPARE(bound.mid(15, 3), QStringList({"MenuSuppress", "MenuCheckUpdate", "MenuNewList"}));
        QCOMPARE(bound.mid(28, 3), QStringList({"MenuDeselectAll", "MenuPrintItem", "MenuRenameListItem"}));
        QCOMPARE(bound.last(), QString("SubMenu14"));
        // Menu titles, separators and the edit items named here have no handler in the table, so
        // HandlerOf gives back an empty one.
        for (const char* unbound :
             {"FichierMenu", "EditMenu", "MenuOpenRecent", "UntitledSeparator1", "FileQuit", "EditUndo", "EditCopy"})
            QVERIFY(!App::MenuBindings().HandlerOf(unbound));
    }

    // Every handler with nothing to act on (dialogs cancelled, no list):
    // the application's dialogs answer false, the commands true.
    void handlersReturn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("returned");
        for (const char* name : {"AidePreferences", "AideApropos", "FilePrtOptions", "AideHelp", "MenuShowHideTools"})
            QTest::newRow(name) << name << false;
        // The 31 names after the first five are all commands, and each one is expected to return
        // true.
        for (const QString& name : App::MenuBindings().Names().mid(5))
            QTest::newRow(qPrintable(name)) << name << true;
    }
    void handlersReturn()
    {
        QFETCH(QString, name);
        QFETCH(bool, returned);
        ClassListFixture fx;
        window();
        // Preference writes report success and do nothing else, so the preference handler's result
        // does not depend on the file system.
        App::state().WritePreferences = [] { return true; };
        // Hides any dialog the handler opens, which cancels it before it can act.
        fx.dialogs.actions << [](QDialog& d) { d.hide(); };
        QCOMPARE(App::MenuBindings().HandlerOf(name)(), returned);
    }

    void choosingAMenuTitleOrASeparatorRunsNothing()
    {
        ClassListFixture fx;
        window();
        // Triggering titles, separators and an item without a binding must open no dialog, file
        // chooser or message box.
        for (const char* name : {"FichierMenu", "UntitledSeparator1", "UntitledMenu0", "EditCopy"})
            item(name)->trigger();
        QVERIFY(fx.dialogs.shown.isEmpty() && fx.files.shown.isEmpty() && fx.boxes.shown.isEmpty());
    }

    void saveListSavesAsOnlyAListWithoutFile()
    {
        ClassListFixture fx;
        // With no file path, saving asks for one through the file chooser, which is the first
        // recorded entry. Once a path is set, saving writes there without a second chooser and
        // clears the changed flag.
        window();
        showList({"Martin"});
        App::state().SomeThingHasChanged = true;
        item("MenuSaveList")->trigger();
        QCOMPARE(fx.files.shown.size(), 1);
        // writeList returns the path it wrote, which is then used as the current list's file.
        const QString path = writeList(fx.home.Documents() + "/CM2.orv", {"Martin"});
        ListDocument::state().CurrentFileAbsolutePath = path;
        App::state().SomeThingHasChanged = true;
        item("MenuSaveList")->trigger();
        QCOMPARE(fx.files.shown.size(), 1);
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    void mergeMarksTheListChangedOnlyWhenItAddsPupils()
    {
        ClassListFixture fx;
        window();
        showList({"Martin"});
        // No file answer is queued here, so the chooser gives nothing. The list stays unchanged
        // and the Merge flag is back to false afterwards.
        item("MenuMergeList")->trigger();
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(!AListModule::state().Merge);
        fx.files.answers << writeList(fx.home.Documents() + "/other.orv", {"Petit", "Roux"});
        // Merging the two pupils of other.orv into the one shown gives 1 + 2 = 3 records, and the
        // list is marked changed.
        item("MenuMergeList")->trigger();
        QCOMPARE(AListModule::state().NbrRecords, 3);
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(!AListModule::state().Merge);
    }

    void findSearchesAgainOrShowsTheDialog()
    {
        ClassListFixture fx;
        window();
        showList({"Martin", "Marchand", "Petit"});
        // With nothing to find yet, Find opens the dialog. Once the dialog holds text, later Find
        // commands search directly and open no second dialog.
        item("MenuSearchNext")->trigger();
        QCOMPARE(fx.dialogs.shown, QStringList({"FindReplaceDlg"}));
        FindReplaceDlg::Instance().EFStringToFind->setText("mar");
        item("MenuSearchNext")->trigger();
        item("MenuSearchNext")->trigger();
        QCOMPARE(fx.dialogs.shown.size(), 1);
        // After the two searches the selected row of Listbox1 is Martin; the lowercase "mar"
        // matches it.
        const QModelIndexList found = window().Listbox1->selectionModel()->selectedRows();
        QCOMPARE(PupilTable::Text(*window().Listbox1, found.first().row(), PupilTable::Name), QString("Martin"));
    }

    void replaceCommandsShowOnlyWithBothTexts()
    {
        ClassListFixture fx;
        window();
        showList({"Martin"});
        QVERIFY(item("MenuSearchNext")->isVisible());
        // The replace items stay hidden while the dialog has no replacement text.
        QVERIFY(!item("MenuSearchAndReplace")->isVisible());
        FindReplaceDlg::Instance().EFStringToFind->setText("mar");
        FindReplaceDlg::Instance().EFReplaceByString->setText("mor");
        // Visibility changes only when UpdateTools runs, not when the fields are edited, so it is
        // called after both texts are set.
        App::UpdateTools();
        QVERIFY(item("MenuSearchAndReplace")->isVisible() && item("MenuReplaceAll")->isVisible());
        item("MenuReplaceAll")->trigger();
        // Replacing "mar" by "mor" turns Martin into Mortin: the match ignores case and the
        // leading capital is kept.
        QCOMPARE(AListModule::state().MyRecord[0].Name(), QString("Mortin"));
        QVERIFY(App::state().SomeThingHasChanged);
    }

    void selectAllTicksEveryRowWithoutChangingTheList()
    {
        ClassListFixture fx;
        window();
        QStringList names;
        // Thirty rows make the count check cover the whole list, not just one row.
        for (int i = 0; i < 30; ++i)
            names << QString("Pupil%1").arg(i);
        showList(names);
        item("EditSelectAll")->trigger();
        // Ticking every row is a selection, not an edit, so the changed flag stays false.
        QCOMPARE(AListModule::FindSeletedItems(), 30);
        QVERIFY(!App::state().SomeThingHasChanged);
        item("MenuDeselectAll")->trigger();
        QCOMPARE(AListModule::FindSeletedItems(), 0);
    }

    void recentItemsOpenTheirEntryAndDeleteRecentsEmptiesThem()
    {
        ClassListFixture fx;
        window();
        int writes = 0;
        App::state().WritePreferences = [&] { return ++writes > 0; };
        // Lists L0 to L9 are added in that order, so the newest comes first: SubMenu0 holds L9 and
        // SubMenu8 holds L1, as the open below shows.
        for (int i = 0; i < 10; ++i)
            OpenRecentModule_200::AddRecent(
                writeList(fx.home.Documents() + QString("/L%1.orv").arg(i), {QString("Pupil%1").arg(i)}));
        item("SubMenu8")->trigger();
        QCOMPARE(ListDocument::state().CurrentFileName, QString("L1"));
        QVERIFY(item("MenuOpenRecent")->isVisible());
        // The counter is reset so that only writes made by the delete command are counted; exactly
        // one is expected.
        writes = 0;
        item("MenuSuppress")->trigger();
        QCOMPARE(OpenRecentModule_200::state().NbrRecents, 0);
        QVERIFY(!item("MenuOpenRecent")->isVisible());
        QCOMPARE(writes, 1);
        // Deleting the recent entries asks no confirmation, so no message box is recorded.
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void listItemsFollowTheListState()
    {
        ClassListFixture fx;
        window();
        // With no list open, the nine list items are hidden, while the nine items in the second
        // group are visible and enabled whatever the list state.
        App::UpdateTools();
        for (const char* name : {"MenuAddItem", "MenuRenameListItem", "MenuMergeList", "MenuChangePsw", "MenuSaveList",
                                 "MenuPrintItem", "MenuSearchNext", "MenuSearchAndReplace", "MenuReplaceAll"})
            QVERIFY2(!item(name)->isVisible(), name);
        for (const char* never : {"MenuNewList", "MenuOpenList", "MenuSaveAsItem", "EditSelectAll", "MenuDeselectAll",
                                  "FilePrtOptions", "AideHelp", "AidePreferences", "AideApropos"})
            QVERIFY2(item(never)->isVisible() && item(never)->isEnabled(), never);
        // Encryption is turned on before the list is shown, so MenuChangePsw is among the items
        // the refresh makes visible.
        AListModule::state().CryptageActif = true;
        showList({"Martin"});
        for (const char* name : {"MenuAddItem", "MenuRenameListItem", "MenuMergeList", "MenuChangePsw", "MenuSaveList",
                                 "MenuPrintItem", "MenuSearchNext"})
            QVERIFY2(item(name)->isVisible(), name);
    }

    // With no list open the Tools menu holds no shown item; it still opens
    // as a window of at least a pixel (some window systems never show again
    // a menu once opened at no size), and opens again with its items once a
    // private list is open. Every menu of the bar is made so.
    void toolsMenuOpensEmptyAndAgain()
    {
        ClassListFixture fx;
        MW& w = window();
        App::UpdateTools();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each top-level menu must keep a minimum size of at least one pixel in both directions.
        for (const QAction* top : w.menuBar()->actions()) {
            const QSize least = top->menu()->minimumSize();
            QVERIFY2(least.width() >= 1 && least.height() >= 1, qPrintable(top->objectName()));
        }
        QMenu* tools = item("MenuTools")->menu();
        // Pops the Tools menu up at the window's corner and waits until it is exposed with a
        // non-zero size.
        const auto open = [&w, tools] {
            tools->popup(w.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(tools));
            QVERIFY(tools->width() >= 1 && tools->height() >= 1);
        };
        open();
        // With no list open, the Tools menu holds exactly two actions, and both are hidden.
        QVERIFY(tools->actions().size() == 2 && !tools->actions()[0]->isVisible() && !tools->actions()[1]->isVisible());
        // Escape closes the popup so that the second opening starts from a closed menu.
        QTest::keyClick(tools, Qt::Key_Escape);
        QVERIFY(!tools->isVisible());

        AListModule::state().CryptageActif = true;
        showList({"Martin"});
        open();
        // Once the list is open, the password item takes up room in the laid-out menu, so it is
        // really displayed and not only marked visible.
        QVERIFY(tools->actionGeometry(item("MenuChangePsw")).height() > 0);
        tools->hide();
        w.hide();
    }

    void editItemsActOnTheFocusedTextField()
    {
        ClassListFixture fx;
        window();
        // The field is a separate window, so it is activated and focused first; the edit items act
        // on whichever widget has the keyboard focus.
        QLineEdit field;
        field.setText("Martin");
        field.show();
        field.activateWindow();
        field.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.selectAll();
        // Clearing deletes the selected text of the field, and undo then brings back "Martin".
        item("EditEffacer")->trigger();
        QCOMPARE(field.text(), QString());
        item("EditUndo")->trigger();
        QCOMPARE(field.text(), QString("Martin"));
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
