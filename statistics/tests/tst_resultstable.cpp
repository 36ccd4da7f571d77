// The results table window: sorting by a heading (the date by its seconds,
// numbers as numbers), the column help under the mouse, the row choice and
// the Examine button, the review of the right series whatever happened to
// the table, the table after the preferences dialog, and the window's width.
#include "statistics/MW.h"
#include "statistics/MenuCommands.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/PrefsDlg.h"
#include "statistics/Results.h"
#include "statistics/ResultsHeader.h"
#include "statistics/WReview.h"
#include "statistics/tests/StatisticsFixture.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace statistics;

namespace {

const QList<Pupil> kPupils = {{"Martin", "Zoé"}, {"Dupont", "Anna"}};
const QDateTime kMay(QDate(2009, 5, 7), QTime(14, 32, 7));

// A real class: four pupils' series over a week, some with mistakes.
QString makeClass(StatisticsFixture& fx)
{
    const QString folder = fx.ListFolder();
    struct S {
        const char* first;
        const char* name;
        int day;
        const char* level;
        QStringList records;
    };
    const S series[] = {
        {"Zoé",
         "Martin",
         3,
         "Expert",
         {"12;x;7;84;84;1;1;20.0;14 (s);1", "45;-;17;28;;0;1;10.0;40 (s);2", "9;+;8;17;17;1;2;13.3;52 (s);1",
          "56;/;8;7;7;1;3;15.0;71 (s);1"}},
        {"Anna",
         "Dupont",
         1,
         "Standard",
         {"8;+;9;17;17;1;1;20.0;6 (s);1", "30;-;12;18;17;0;1;10.0;25 (s);3", "7;x;6;42;42;1;2;13.3;31 (s);1"}},
        {"Marc",
         "Bernard",
         0,
         "Beginner",
         {"5;+;4;9;9;1;1;20.0;8 (s);1", "9;-;3;6;6;1;2;20.0;13 (s);1", "4;x;3;12;12;1;3;20.0;20 (s);1",
          "8;/;2;4;4;1;4;20.0;26 (s);1", "6;+;7;13;13;1;5;20.0;30 (s);1", "9;-;8;1;1;1;6;20.0;35 (s);1",
          "3;x;3;9;9;1;7;20.0;39 (s);1", "9;/;3;3;3;1;8;20.0;42 (s);1", "2;+;2;4;4;1;9;20.0;48 (s);1",
          "7;-;7;0;0;1;10;20.0;103 (s);1"}},
        {"Léo", "Petit", 2, "Expert", {"11;x;11;121;;0;0;00.0;60 (s);2", "99;/;9;11;10;0;0;00.0;130 (s);3"}},
    };
    for (const S& s : series)
        StatisticsFixture::MakeResults(
            folder,
            QString::fromUtf8(s.name).left(2) + QString::fromUtf8(s.first).left(2) + QString("(%1).sec").arg(s.day),
            StatisticsFixture::MakeSeries(QString::fromUtf8(s.first), QString::fromUtf8(s.name), kMay.addDays(s.day),
                                          s.level, s.records));
    return MakeList(folder + "/CM1 A.orv", kPupils);
}

QStringList cellsOf(const StatisticsFixture& fx, int c)
{
    QStringList cells;
    for (const QStringList& row : fx.Rows())
        cells << row[c];
    return cells;
}

void mouse(QWidget* target, QEvent::Type type, const QPoint& at)
{
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

QPoint cellCentre(const MW& w, int row, int c)
{
    return w.LBResults->visualRect(w.LBResults->model()->index(row, c)).center();
}

// Presses (or double-clicks) the cell of row and column c.
void clickCell(MW& w, int row, int c, bool twice = false)
{
    mouse(w.LBResults->viewport(), QEvent::MouseButtonPress, cellCentre(w, row, c));
    if (twice)
        mouse(w.LBResults->viewport(), QEvent::MouseButtonDblClick, cellCentre(w, row, c));
}

} // namespace

class TestResultsTable : public QObject {
    Q_OBJECT
private slots:
    void aRealClass_data() { LanguageRows(); }
    void aRealClass()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        MW& w = fx.window();
        w.show();
        w.resize(1111, 707);
        fx.Open(makeClass(fx));
        QCOMPARE(fx.Rows().size(), 4);
        const char* const expert[] = {"Expert", "Expert", "Expert"};
        const char* const beginner[] = {"Beginner", "Débutant", "Anfänger"};
        QCOMPARE(fx.Rows()[0][3], QString::fromUtf8(beginner[langage]));
        QCOMPARE(fx.Rows()[2][3], QString::fromUtf8(expert[langage]));
        w.LBResults->sortByColumn(ResultsRows::Date, Qt::AscendingOrder);
        clickCell(w, 3, ResultsRows::Name);
        mouse(w.LBResults->viewport(), QEvent::MouseMove,
              QPoint(680 - w.LBResults->horizontalScrollBar()->value(), 30));
        QTest::qWait(20);
        Snapshot(&w, QStringLiteral("StatisticsMW-class-%1").arg(QTest::currentDataTag()));
        QVERIFY(w.PBExamine->isVisible());
    }

    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("date by its seconds") << int(ResultsRows::Date) << QStringList({"Marc", "Anna", "Léo", "Zoé"});
        QTest::newRow("mark as a number") << int(ResultsRows::Mark) << QStringList({"Léo", "Anna", "Zoé", "Marc"});
        QTest::newRow("operations as a number")
            << int(ResultsRows::Operations) << QStringList({"Léo", "Anna", "Zoé", "Marc"});
        QTest::newRow("mean time as a number")
            << int(ResultsRows::MeanTime) << QStringList({"Marc", "Anna", "Zoé", "Léo"});
        QTest::newRow("name as text") << int(ResultsRows::Name) << QStringList({"Marc", "Anna", "Zoé", "Léo"});
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        StatisticsFixture fx;
        fx.Open(makeClass(fx));
        fx.window().LBResults->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
        QCOMPARE(cellsOf(fx, ResultsRows::FirstName), ascending);
        fx.window().LBResults->horizontalHeader()->setSortIndicator(column, Qt::DescendingOrder);
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(cellsOf(fx, ResultsRows::FirstName), ascending);
    }

    // The levels sort by their rank, in every language: Beginner, Standard, Expert.
    void levelsByRank_data() { LanguageRows(); }
    void levelsByRank()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        fx.Open(makeClass(fx));
        fx.window().LBResults->horizontalHeader()->setSortIndicator(ResultsRows::Level, Qt::AscendingOrder);
        QStringList ranked;
        for (int level : {0, 1, 2, 2})
            ranked << QString::fromUtf8(ResultsFile::kLevelCaptions[size_t(level)][size_t(langage)]);
        QCOMPARE(cellsOf(fx, ResultsRows::Level), ranked);
        fx.window().LBResults->horizontalHeader()->setSortIndicator(ResultsRows::Level, Qt::DescendingOrder);
        QCOMPARE(cellsOf(fx, ResultsRows::FirstName).last(), QString("Marc"));
    }

    // Every heading reads whole in its column in every language, also with
    // the column sorted by, the design's widths kept.
    void headingsReadWhole_data() { LanguageRows(); }
    void headingsReadWhole()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        MW& w = fx.window();
        QCOMPARE(w.ColumnWidths(), QList<int>({140, 125, 125, 75, 75, 100, 95, 70, 0, 0}));
        QCOMPARE(fx.Unreadable(), QStringList());
        // The heading the design cut reads on two lines at the window's size.
        if (langage == 0) {
            auto* header = static_cast<ResultsHeader*>(w.LBResults->horizontalHeader());
            QCOMPARE(header->HeadingFont(ResultsRows::Operations).pixelSize(), w.LBResults->font().pixelSize());
        }
    }

    // The dates and times read whole in the date column in the formats of
    // the system's country, and the other cells of a real class too.
    void datesReadWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("langage");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << 0;
        QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 0;
        QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << 1;
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << 2;
        QTest::newRow("Switzerland, in German") << QLocale(QLocale::German, QLocale::Switzerland) << 2;
        QTest::newRow("no country") << QLocale::c() << 2;
    }
    void datesReadWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        MW& w = fx.window();
        fx.Open(fx.MakeClass("Fleur"), {"Fleur"});
        const PendraquolixModule::State& t = PendraquolixModule::state();
        QList<ResultsModel::Held> rows;
        for (int month = 1; month <= 12; ++month) {
            ResultsFile::Reading reading;
            reading.lines = 1;
            reading.series.identity = ResultsFile::IdentityLine(
                "Zoé", "Martin", QDateTime(QDate(2009, month, 20 + month), QTime(11 + month, 48, 58)));
            rows << ResultsModel::Hold(
                ResultsRows::Make(reading, 20 + month, {t.StrAt, t.StrDifficultyX, t.StrNoWeakPoints}, locale)->row);
        }
        w.AddRows(rows);
        QCOMPARE(fx.Unreadable(), QStringList());
    }

    // A class of many series: the table's scroll bar takes its room beside
    // the columns, which all show whole with no horizontal scrolling; a
    // short list again gives the table the columns' width.
    void longClassScrollsDownOnly()
    {
        StatisticsFixture fx;
        MW& w = fx.window();
        w.resize(w.LBWidthMax + w.ScrollBarRoom() + 60 + w.EFHelp->width(), 707);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString folder = fx.ListFolder() + "/Long";
        for (int day = 0; day < 60; ++day)
            StatisticsFixture::MakeResults(
                folder, QString("MaZo(%1).sec").arg(day),
                StatisticsFixture::MakeSeries("Zoé", "Martin", kMay.addDays(day), "2", {"1;+;1;2;2;1;1;20.0;3 (s);1"}));
        fx.Open(MakeList(folder + "/Long.orv", kPupils));
        QCOMPARE(fx.Rows().size(), 60);
        QTRY_VERIFY(w.LBResults->verticalScrollBar()->isVisible());
        QTRY_COMPARE(w.LBResults->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w.LBResults->width(), w.LBWidthMax + w.ScrollBarRoom());
        const int last = ResultsRows::MeanTime;
        QVERIFY(w.LBResults->columnViewportPosition(last) + w.LBResults->columnWidth(last)
                <= w.LBResults->viewport()->width());

        fx.Open(makeClass(fx));
        QTRY_VERIFY(!w.LBResults->verticalScrollBar()->isVisible());
        QCOMPARE(w.LBResults->width(), w.LBWidthMax);
    }

    // Two series of the same second sort equal: the sort keeps them stable.
    void sameSecond()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        for (const char* first : {"B", "A", "C"})
            StatisticsFixture::MakeResults(
                folder, QString(first) + "(1).sec",
                StatisticsFixture::MakeSeries(first, "X", kMay, "1", {"1;+;1;2;2;1;1;20.0;3 (s);1"}));
        fx.Open(MakeList(folder + "/L.orv", kPupils));
        fx.window().LBResults->sortByColumn(ResultsRows::Date, Qt::AscendingOrder);
        QCOMPARE(cellsOf(fx, 2), QStringList({"A", "B", "C"}));
    }

    // A row held as one block of its cells' texts reads back whole: every
    // cell, letters beyond ASCII, its sort keys and its series.
    void rowsReadBack()
    {
        const ResultsRows::Texts texts{" at ", {"Beginner", "Standard", "Expert"}, "none"};
        constexpr int kRows = 1000;
        ResultsModel model;
        {
            QList<ResultsModel::Held> rows;
            for (int i = 0; i < kRows; ++i) {
                ResultsFile::Reading reading;
                reading.outcome = ResultsFile::Outcome::Ok;
                reading.enciphered = true;
                reading.lines = 3;
                reading.count = 10;
                reading.series = StatisticsFixture::MakeSeries(QString::fromUtf8("Zoé"), "Martin",
                                                               kMay.addSecs(i * 997), "1",
                                                               StatisticsFixture::MakeRecords(10, {i % 10}, 9, i % 4));
                rows << ResultsModel::Hold(ResultsRows::Make(reading, i, texts, QLocale::c())->row);
            }
            model.Append(rows);
        }
        const int last = kRows - 1;
        QCOMPARE(model.rowCount(), kRows);
        QCOMPARE(model.index(last, ResultsRows::FirstName).data().toString(), QString::fromUtf8("Zoé"));
        QCOMPARE(model.index(last, ResultsRows::Level).data().toString(), QString("Standard"));
        QCOMPARE(model.index(last, ResultsRows::Level).data(ResultsModel::SortKey).toDouble(), 1.0);
        QCOMPARE(model.index(last, ResultsRows::Operations).data(ResultsModel::SortKey).toDouble(), 10.0);
        QCOMPARE(model.index(last, ResultsRows::SeriesIndex).data().toString(), QString::number(last));
        QCOMPARE(model.index(last, 0).data(ResultsModel::SeriesIndex).toInt(), last);
        QCOMPARE(model.index(last, ResultsRows::Date).data(ResultsModel::SortKey).toDouble(),
                 double(model.index(last, ResultsRows::Seconds).data().toString().toLongLong()));
    }

    void columnHelp_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("help");
        QTest::newRow("first column") << 10 << "Column 1\nDate and time of the exercice";
        QTest::newRow("700") << 700
                             << "Column 7\nWeaknesses of the student in the exercise\n+ addition\n- removing\n"
                                "x multiplication\n/ division";
        QTest::newRow("750") << 750 << "Column 8\nAverage time spent by the student for an operation";
        QTest::newRow("on a border") << 140 << "kept";
        QTest::newRow("past the columns") << 805 << "kept";
    }
    void columnHelp()
    {
        QFETCH(int, x);
        QFETCH(QString, help);
        StatisticsFixture fx;
        MW& w = fx.window();
        w.resize(1400, 707);
        w.EFHelp->setPlainText("kept");
        // The help depends only on the column widths: an empty table will do.
        mouse(w.LBResults->viewport(), QEvent::MouseMove, QPoint(x, 5));
        QCOMPARE(w.EFHelp->toPlainText(), help);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w.LBResults->viewport(), &leave);
        QCOMPARE(w.EFHelp->toPlainText(), QString());
    }

    // The help as a real mouse moves: Qt gives its moves over the headings to
    // the heading row's own viewport. The headings name the columns as the
    // rows do, also scrolled to the last column, where the scroll bar counts
    // columns and not pixels; a heading's border and the hidden columns, past
    // the last one when the date column is narrowed, leave the help as it
    // was; leaving the table empties it.
    void columnHelpUnderTheMouse_data()
    {
        QTest::addColumn<bool>("headings"); // over the headings, or over the rows
        QTest::addColumn<bool>("scrolled"); // a narrow window, scrolled to its end
        QTest::addColumn<int>("dateWidth"); // the date column's width
        QTest::addColumn<int>("column"); // the mouse is dx pixels right of its left edge
        QTest::addColumn<int>("dx");
        QTest::addColumn<QString>("help");
        const QString date = "Column 1\nDate and time of the exercice";
        const QString meanTime = "Column 8\nAverage time spent by the student for an operation";
        QTest::newRow("first heading") << true << false << 140 << int(ResultsRows::Date) << 10 << date;
        QTest::newRow("last heading, scrolled") << true << true << 140 << int(ResultsRows::MeanTime) << 10 << meanTime;
        QTest::newRow("rows, scrolled") << false << true << 140 << int(ResultsRows::MeanTime) << 10 << meanTime;
        QTest::newRow("heading border") << true << false << 140 << int(ResultsRows::Name) << 0 << "kept";
        QTest::newRow("hidden columns") << true << false << 40 << int(ResultsRows::SeriesIndex) << 5 << "kept";
    }
    void columnHelpUnderTheMouse()
    {
        QFETCH(bool, headings);
        QFETCH(bool, scrolled);
        QFETCH(int, dateWidth);
        QFETCH(int, column);
        QFETCH(int, dx);
        QFETCH(QString, help);
        StatisticsFixture fx;
        MW& w = fx.window();
        w.show();
        w.resize(scrolled ? 800 : 1144, 707);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QHeaderView* header = w.LBResults->horizontalHeader();
        header->resizeSection(ResultsRows::Date, dateWidth);
        QScrollBar* bar = w.LBResults->horizontalScrollBar();
        QCOMPARE(bar->maximum() > 0, scrolled);
        bar->setValue(bar->maximum());
        // The mouse comes from beside the table, where the help is left alone.
        const auto beside = [&w] { QTest::mouseMove(w.centralWidget(), QPoint(5, 5)); };
        beside();
        w.EFHelp->setPlainText("kept");
        QWidget* over = headings ? header->viewport() : w.LBResults->viewport();
        QTest::mouseMove(over, QPoint(header->sectionViewportPosition(column) + dx, over->height() / 2));
        // The mouse is over the widget meant, within the screen (the offscreen
        // one is 800 pixels wide: the date column narrowed keeps the heading
        // row past the last column on it).
        QCOMPARE(QApplication::widgetAt(QCursor::pos()), over);
        QCOMPARE(w.EFHelp->toPlainText(), help);
        beside();
        QCOMPARE(w.EFHelp->toPlainText(), QString());
    }

    // The Examine button follows the row choice; examining reviews the row's
    // own series, also after a sort.
    void examine()
    {
        StatisticsFixture fx;
        MW& w = fx.window();
        fx.Open(makeClass(fx));
        QVERIFY(!w.PBExamine->isVisibleTo(&w));
        w.LBResults->sortByColumn(ResultsRows::Mark, Qt::DescendingOrder);
        clickCell(w, 0, ResultsRows::Mark);
        QVERIFY(w.PBExamine->isVisibleTo(&w));
        QVERIFY(w.PBExamine->isEnabled());
        qint32 nbrOps = -1;
        QString fullName;
        fx.dialogs.actions << [&](QDialog& d) {
            nbrOps = static_cast<WReview&>(d).NbrOps;
            fullName = static_cast<WReview&>(d).FullName;
        };
        w.PBExamine->click();
        QCOMPARE(fullName, QString("Marc Bernard"));
        QCOMPARE(nbrOps, 10);
        // A press below the last row hides the button.
        mouse(w.LBResults->viewport(), QEvent::MouseButtonPress, QPoint(50, 600));
        QVERIFY(!w.PBExamine->isVisibleTo(&w));
        // A double click reviews the row under the mouse.
        fx.dialogs.actions << [&](QDialog& d) { fullName = static_cast<WReview&>(d).FullName; };
        clickCell(w, 3, ResultsRows::Name, true);
        QCOMPARE(fullName, QString::fromUtf8("Léo Petit"));
        QCOMPARE(fx.dialogs.shown, QStringList({"WReview", "WReview"}));
    }

    // The preferences dialog, whichever button closes it, gives the table
    // back as the rows were read: reading order, no row chosen, no Examine
    // button, each row's series index its place.
    void preferencesRebuildTheTable_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void preferencesRebuildTheTable()
    {
        QFETCH(bool, ok);
        StatisticsFixture fx;
        MW& w = fx.window();
        fx.Open(makeClass(fx));
        const QList<QStringList> read = fx.Rows();
        w.LBResults->sortByColumn(ResultsRows::Mark, Qt::DescendingOrder);
        clickCell(w, 1, ResultsRows::Name);
        QVERIFY(fx.Rows() != read);
        QVERIFY(w.LBResults->selectionModel()->isRowSelected(1));
        QVERIFY(w.PBExamine->isVisibleTo(&w));
        fx.dialogs.actions << [ok](QDialog& d) {
            auto& dlg = static_cast<PrefsDlg&>(d);
            (ok ? dlg.PBOk : dlg.PBCancel)->click();
        };
        QVERIFY(!App::MenuBindings().HandlerOf("AidePreferences")());
        QCOMPARE(fx.dialogs.shown, QStringList({"PrefsDlg"}));
        QCOMPARE(fx.Rows(), read);
        for (int r = 0; r < read.size(); ++r)
            QCOMPARE(w.LBResults->model()->index(r, 0).data(ResultsModel::SeriesIndex).toInt(), r);
        QCOMPARE(w.LBResults->horizontalHeader()->sortIndicatorSection(), -1);
        QVERIFY(!w.LBResults->selectionModel()->hasSelection());
        // Not even the keyboard's cell, when the table gets the focus back.
        QFocusEvent focusBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(w.LBResults, &focusBack);
        QVERIFY(!w.LBResults->currentIndex().isValid());
        QVERIFY(!w.PBExamine->isVisibleTo(&w));
        QVERIFY(!w.PBExamine->isEnabled());
        QCOMPARE(w.ExamineIndex, -1);
    }

    // Nothing to review: no window, never another pupil's series.
    void nothingToExamine()
    {
        StatisticsFixture fx;
        MW& w = fx.window();
        w.Examine();
        // A row stopped by its level has no series; a stale choice names no row.
        const QString folder = fx.ListFolder();
        StatisticsFixture::MakeResults(
            folder, "A(1).sec", StatisticsFixture::MakeSeries("Anna", "D", kMay, "7", {"1;+;1;2;2;1;1;20.0;3 (s);1"}));
        fx.Open(MakeList(folder + "/L.orv", kPupils));
        QCOMPARE(fx.Rows().size(), 1);
        clickCell(w, 0, ResultsRows::Name);
        w.PBExamine->click();
        w.ExamineIndex = 5;
        w.Examine();
        QVERIFY(fx.dialogs.shown.isEmpty());
        // Another list's rows take the Examine button with them.
        clickCell(w, 0, ResultsRows::Name);
        fx.Open(MakeList(fx.home.Documents() + "/Other/L.orv", kPupils));
        QVERIFY(!w.PBExamine->isVisibleTo(&w));
        QCOMPARE(w.ExamineIndex, -1);
    }

    // A series of no operation shows the grid alone.
    void noOperation()
    {
        StatisticsFixture fx;
        MW& w = fx.window();
        StatisticsFixture::MakeResults(fx.ListFolder(), "A(1).sec",
                                       StatisticsFixture::MakeSeries("Anna", "D", kMay, "1", {}));
        fx.Open(MakeList(fx.ListFolder() + "/L.orv", kPupils));
        clickCell(w, 0, ResultsRows::Name);
        qint32 nbrOps = -1;
        fx.dialogs.actions << [&](QDialog& d) { nbrOps = static_cast<WReview&>(d).NbrOps; };
        w.PBExamine->click();
        QCOMPARE(nbrOps, 0);
        QVERIFY(!WReview::Instance().OvalIndex->isVisibleTo(&WReview::Instance()));
    }

    void width_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("helpLeft");
        QTest::newRow("800") << 800 << 496 << 536;
        // The widest table holds its columns and its frame.
        QTest::newRow("1111") << 1111 << 807 << 847;
        QTest::newRow("1400") << 1400 << 807 << 1136;
    }
    void width()
    {
        QFETCH(int, window);
        QFETCH(int, table);
        QFETCH(int, helpLeft);
        StatisticsFixture fx;
        MW& w = fx.window();
        w.show();
        w.resize(window, 600);
        QCOMPARE(w.LBResults->width(), table);
        QCOMPARE(w.EFHelp->x(), helpLeft);
        // Below the menu bar, the controls keep their distances to the edges.
        const int height = w.centralWidget()->height();
        QCOMPARE(height, 600 - w.menuBar()->height());
        QCOMPARE(w.LBResults->height(), height - 14 - 63);
        QCOMPARE(w.STListName->geometry(), QRect(20, height - 51, window - 426, 20));
    }
};

QTEST_MAIN(TestResultsTable)
#include "tst_resultstable.moc"
