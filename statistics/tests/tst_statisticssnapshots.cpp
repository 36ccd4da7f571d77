// The statistics program's windows in the three languages as the teacher
// sees them: the splash window, the main window reading the folder of a real
// class and then with its results and the column help, its menus open, the
// review window at the first and a later operation, the preferences dialog
// as start-up arranges it, and the library's windows as the program makes
// them. Saved as pictures when SUITE_SNAPSHOT_DIR is set; every text of every
// window is checked to read whole in its control.
#include "services/AboutDlg.h"
#include "statistics/MW.h"
#include "statistics/MainMenuBar.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/PrefsDlg.h"
#include "statistics/Startup.h"
#include "statistics/WReview.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/PswAnswers.h"
#include "testsupport/ShellChecks.h"
#include "testsupport/TestSupport.h"
#include "testsupport/TextChecks.h"
#include "testsupport/WholeTexts.h"
#include "widgets/RecentsMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

using namespace statistics;

namespace {

const QString kPassword = QStringLiteral("Fleur2009");

// Every item of a menu open on screen reads whole.
void checkMenu(const QMenu* menu)
{
    for (QAction* item : menu->actions())
        QVERIFY2(item->isSeparator() || item->text().isEmpty() || !item->isVisible()
                     || menu->actionGeometry(item).width() > menu->fontMetrics().horizontalAdvance(item->text()),
                 qPrintable(item->text()));
}

void openMenu(QMenu* menu, const QPoint& at, const QString& name)
{
    menu->popup(at);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    checkMenu(menu);
    Snapshot(menu, name);
}

void moveOver(QWidget* target, const QPoint& at)
{
    QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

} // namespace

class TestStatisticsSnapshots : public QObject {
    Q_OBJECT
private slots:
    void windows_data() { WindowLanguageRows(); }
    void windows()
    {
        QFETCH(int, langage);
        QFETCH(QString, suffix);
        StatisticsFixture fx(langage);
        OpenInTheRowLanguage(Startup::Program(), "Statistics-Splash-");

        MW& w = fx.window();
        // As wide as its table, as it starts on a large screen.
        w.resize(w.LBWidthMax + w.ScrollBarRoom() + 60 + w.EFHelp->width(), w.height());
        QStringList found = ShownTextsCut(w, "Statistics-MW-empty-" + suffix);

        // The folder being read: the progress shows and the commands wait.
        fx.files.answers << fx.MakeClass(kPassword);
        fx.dialogs.actions << PswAnswers::Type(kPassword);
        w.PBSelectList->click();
        QVERIFY(w.PBReading->isVisible());
        QVERIFY(!w.PBSelectList->isEnabled());
        Snapshot(&w, "Statistics-MW-reading-" + suffix);
        QVERIFY(fx.WaitForFolder());
        QVERIFY(w.PBReading->isHidden());
        QCOMPARE(fx.Rows().size(), 12);

        // The results sorted by date, a row chosen, the column help of each
        // column read whole in the yellow box, the weak points' shown.
        w.LBResults->sortByColumn(ResultsRows::Date, Qt::AscendingOrder);
        // The last series, Jean-Baptiste Leroy-Moreau's twenty operations.
        const QRect cell = w.LBResults->visualRect(w.LBResults->model()->index(11, ResultsRows::Name));
        QTest::mouseClick(w.LBResults->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(w.PBExamine->isVisible());
        for (int c : {0, 1, 2, 3, 4, 5, 7, 6}) {
            moveOver(w.LBResults->viewport(), QPoint(w.LBResults->columnViewportPosition(c) + 10, 30));
            QVERIFY(w.EFHelp->toPlainText().startsWith(
                QString::number(c + 1).prepend(' ').prepend(PendraquolixModule::state().StrColumn)));
            QVERIFY2(w.EFHelp->document()->size().height() <= w.EFHelp->viewport()->height(),
                     qPrintable(w.EFHelp->toPlainText()));
            QVERIFY2(w.EFHelp->document()->idealWidth() <= w.EFHelp->viewport()->width(),
                     qPrintable(w.EFHelp->toPlainText()));
        }
        found << TextsCut(w);
        Snapshot(&w, "Statistics-MW-class-" + suffix);

        // Every heading and every cell reads whole in the design's widths.
        const QList<int> widths{140, 125, 125, 75, 75, 100, 95, 70, 0, 0};
        QCOMPARE(w.ColumnWidths(), widths);
        QCOMPARE(fx.Unreadable(), QStringList());

        for (QAction* top : w.menuBar()->actions()) {
            if (!top->isVisible())
                continue;
            openMenu(top->menu(), w.mapToGlobal(w.menuBar()->actionGeometry(top).bottomLeft()),
                     QString("Statistics-Menu-%1-%2").arg(top->objectName(), suffix));
            if (top->objectName() == QLatin1String("FichierMenu")) {
                QAction* recents = OpenRecentModule_200::MenuItem("MenuOpenRecent");
                QVERIFY(recents && recents->menu());
                QVERIFY(OpenRecentModule_200::MenuItem("SubMenu0")->text().contains("CM1 A"));
                const QRect item = top->menu()->actionGeometry(recents);
                openMenu(recents->menu(), top->menu()->mapToGlobal(item.topRight()),
                         "Statistics-Menu-MenuOpenRecent-" + suffix);
                recents->menu()->hide();
            }
            top->menu()->hide();
        }

        // The review of the row chosen: its first operation, then a later one.
        WReview& review = WReview::Instance();
        fx.dialogs.actions << [&](QDialog& d) {
            found << ShownTextsCut(d, "Statistics-WReview-first-" + suffix);
            // His eleventh operation, one he got wrong.
            for (int i = 0; i < 10; ++i)
                review.PBNext->click();
            QCOMPARE(review.CurIndex, 11);
            QVERIFY(review.STFullName->text().startsWith("Jean-Baptiste Leroy-Moreau, "));
            found << TextsCut(d);
            Snapshot(&d, "Statistics-WReview-later-" + suffix);
            review.PBOk->click();
        };
        w.PBExamine->click();
        QCOMPARE(fx.dialogs.shown.last(), QString("WReview"));

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.Init();
        found << ShownTextsCut(prefs, "Statistics-PrefsDlg-" + suffix);
        prefs.hide();

        // The about box as the program makes it, with its own picture (the
        // fixture's first language made it under the test program).
        AboutDlg::DestroyInstance();
        ApplyLangage(langage);
        found << LibraryWindowsCut(fx.dialogs, "Statistics-", suffix);
        AboutDlg& about = AboutDlg::Instance();
        QVERIFY(about.windowTitle().contains("Pendraquolix"));
        QVERIFY(about.EFAbout->toPlainText().contains("Pendraquolix"));
        w.hide();
        QVERIFY(TextChecks::NoneFound(found));
    }
};

QTEST_MAIN(TestStatisticsSnapshots)
#include "tst_statisticssnapshots.moc"
