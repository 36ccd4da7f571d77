// The program's windows in the three languages as the teacher sees them: the
// splash window, the main window with a list and each menu open, the
// preferences dialog and the about box. Saved as pictures when
// SUITE_SNAPSHOT_DIR is set; the menus' captions are checked in each language.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/PrefsDlg.h"
#include "classlist/PupilRows.h"
#include "classlist/Startup.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/SabirBasic.h"
#include "services/AboutDlg.h"
#include "testsupport/ShellChecks.h"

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
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Snapshot(&w, "MW-shell-" + suffix);
        QFETCH(int, langage);
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), QStringList({"&File", "&Fichier", " Datei"})[langage]);
        SnapshotMenus(w, "Menu-", suffix);

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.PrintSize = 12;
        prefs.Init();
        SnapshotShown(prefs, "PrefsDlg-shell-" + suffix);

        AboutDlg& about = AboutDlg::Instance();
        about.Init();
        SnapshotShown(about, "AboutDlg-" + suffix);
        w.hide();
    }
};

QTEST_MAIN(TestShellSnapshots)
#include "tst_shellsnapshots.moc"
