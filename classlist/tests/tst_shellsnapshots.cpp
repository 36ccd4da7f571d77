// The program's windows in the three languages as the teacher sees them: the
// splash window, the main window with a list and each menu open, each dialog
// of its own (the preferences as start-up arranges them), and the library's
// windows as the program makes them. Saved as pictures when
// SUITE_SNAPSHOT_DIR is set; the menus' captions are checked in each
// language, and every text of every window reads whole in its control.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/NewCSV.h"
#include "classlist/NewItemDlg.h"
#include "classlist/NewListDlg.h"
#include "classlist/PrefsDlg.h"
#include "classlist/PupilRows.h"
#include "classlist/RenameListDlg.h"
#include "classlist/Startup.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/SabirBasic.h"
#include "testsupport/ShellChecks.h"
#include "testsupport/TextChecks.h"
#include "testsupport/WholeTexts.h"

#include <QAction>
#include <QTest>

using namespace classlist;

class TestShellSnapshots : public QObject {
    Q_OBJECT
private slots:
    void windows_data() { WindowLanguageRows(); }
    void windows()
    {
        QFETCH(QString, suffix);
        ClassListFixture fx;
        OpenInTheRowLanguage(Startup::Program(), "Splash-");

        MW& w = MW::Instance();
        AListModule::State& list = AListModule::state();
        for (const char* name : {"Martin", "Dupont", "Bernard", "Petit", "Durand", "Leroy", "Moreau"})
            list.MyRecord.append(TRecord::Make(name, "Léa", "-"));
        list.AListIsOpen = true;
        ListDocument::state().Listbox1Visible = true;
        ListDocument::state().STListName = "CM1 A";
        App::state().SomeThingHasChanged = true;
        AListModule::PutRecordsToList();
        QStringList found = ShownTextsCut(w, "MW-shell-" + suffix);
        QFETCH(int, langage);
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), QStringList({"&File", "&Fichier", " Datei"})[langage]);
        SnapshotMenus(w, "Menu-", suffix);

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.PrintSize = 12;
        prefs.Init();
        NewCSV& csv = NewCSV::Instance();
        csv.SetText("Martin;Léa\nDupont;Paul\n");
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&prefs, &NewListDlg::Instance(), &NewItemDlg::Instance(),
                                             &FindReplaceDlg::Instance(), &csv, &RenameListDlg::Instance()}) {
            found << ShownTextsCut(*dialog, dialog->objectName() + "-shell-" + suffix);
            dialog->hide();
        }

        found << LibraryWindowsCut(fx.dialogs, "", suffix);
        w.hide();
        QVERIFY(TextChecks::NoneFound(found));
    }
};

QTEST_MAIN(TestShellSnapshots)
#include "tst_shellsnapshots.moc"
