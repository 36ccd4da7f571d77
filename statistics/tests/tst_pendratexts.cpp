// The statistics program's texts in three languages: the module's, the
// column help, the level names, the windows' captions and the table's
// headings; every text of the module, the forms and the menu bar set; an
// unknown language index keeps them; the language routines in the program's
// order.
#include "core/MenuItems.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/SetLangagePendra.h"
#include "statistics/WReview.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/TextChecks.h"

#include <QTest>
#include <algorithm>

using namespace statistics;

namespace {

QStringList headings()
{
    QStringList shown;
    const QAbstractItemModel* table = MW::Instance().LBResults->model();
    for (int c = 0; c < table->columnCount(); ++c)
        shown << table->headerData(c, Qt::Horizontal).toString();
    return shown;
}

// Captions of the forms that the language routine leaves, each for its reason.
const QStringList kFormCaptionsLeft = {
    // The program's title, which start-up gives it.
    "MW.MW windowTitle",
};

// Menu items whose design caption the language routine leaves: the
// library's, and Select All, which no routine of this program names.
const QStringList kMenuCaptionsLeft = TextChecks::LibraryMenuCaptionsLeft() << MenuItems::EditSelectAll;

} // namespace

class TestPendraTexts : public QObject {
    Q_OBJECT
private slots:
    void languages_data() { LanguageRows(); }
    void languages()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        const PendraquolixModule::State& t = PendraquolixModule::state();
        const MW& w = fx.window();
        const WReview& r = WReview::Instance();
        const char* const examine[] = {"Review", "Examine", "Prüfen"};
        const char* const select[] = {"Select a students list", "Sélectionnez une liste d'élèves",
                                      "Wählen Sie eine Liste von Schülern"};
        const char* const title[] = {"Review", "Revue", "Review"};
        const char* const previous[] = {"Previous", "Précédent", "Zurück"};
        const char* const next[] = {"Next", "Suivant", "Weiter"};
        const char* const forFile[] = {
            "File requesting a password : ", "Fichier demandant un mot de passe : ", "Datei Passwort:"};
        const char* const beginner[] = {"Beginner", "Débutant", "Anfänger"};
        const char* const date[] = {"Date", "Date", "Datum"};
        const char* const times[] = {"Time (s)", "Temps (s)", "Zeit (s)"};
        // Files of another password: an earlier one of this list's, or another
        // class's, which this list never had; true beside a private list and
        // beside a public one, which has no password.
        const char* const mixed[] = {"They are enciphered under a password this list does not have now. ",
                                     "Ils sont chiffrés avec un mot de passe qui n'est pas celui de cette liste. ",
                                     "Sie sind mit einem anderen Passwort als dem dieser Liste verschlüsselt. "};
        QCOMPARE(w.PBExamine->text(), QString::fromUtf8(examine[langage]));
        QCOMPARE(w.PBSelectList->text(), QString::fromUtf8(select[langage]));
        QCOMPARE(r.windowTitle(), QString::fromUtf8(title[langage]));
        QCOMPARE(r.PBPrevious->text(), QString::fromUtf8(previous[langage]));
        QCOMPARE(r.PBNext->text(), QString::fromUtf8(next[langage]));
        QCOMPARE(r.PBOk->text(), QString("Ok"));
        QCOMPARE(Program().StrForfile(), QString::fromUtf8(forFile[langage]));
        QCOMPARE(t.StrDifficultyX[0], QString::fromUtf8(beginner[langage]));
        QCOMPARE(t.StrDifficultyX[2], QString("Expert"));
        QCOMPARE(headings().value(0), QString::fromUtf8(date[langage]));
        QCOMPARE(headings().value(7), QString::fromUtf8(times[langage]));
        QVERIFY2(t.StrMixedPassword.startsWith(QString::fromUtf8(mixed[langage])), qPrintable(t.StrMixedPassword));
        // The hidden columns, by name, have no heading; every other column has one.
        const ResultsRows::Cell hidden[] = {ResultsRows::SeriesIndex, ResultsRows::Seconds};
        const QStringList shown = headings();
        QCOMPARE(shown.size(), qsizetype(ResultsRows::kCells));
        for (int c = 0; c < ResultsRows::kCells; ++c)
            QVERIFY2(shown[c].isEmpty() == (std::find(std::begin(hidden), std::end(hidden), c) != std::end(hidden)),
                     qPrintable(QString("column %1's heading: \"%2\"").arg(c).arg(shown[c])));
        // The weak points' help has five lines; French and German keep "addtion".
        const QStringList lines = t.HelpCololumn[6].split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[1], langage == 0 ? QString("+ addition") : QString("+ addtion"));
        if (langage == 2) {
            QCOMPARE(lines[2], QString("- Subtraktion "));
            QCOMPARE(lines[4], QString("/ Division "));
        }
        for (const QString& help : t.HelpCololumn)
            QVERIFY(!help.isEmpty());
        // Name and first name keep the default alignment; the others are centred.
        const auto alignment = [&w](int c) {
            return w.LBResults->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()
                   & Qt::AlignHCenter;
        };
        QCOMPARE(alignment(1), 0);
        QCOMPARE(alignment(4), int(Qt::AlignHCenter));
    }

    // Each text of the module has its row, none empty in any language, nor
    // the column help and the level names.
    void everyTextHasItsRow()
    {
        using State = PendraquolixModule::State;
        StatisticsFixture fx;
        QStringList found = TextChecks::WithoutRow<State, ListModule::Texts, PendraquolixModule::Texts>(
            PendraquolixModule::TextRows());
        const State& t = PendraquolixModule::state();
        found += TextChecks::InEveryLangage([&t](int langage) {
            ApplyLangage(langage);
            QStringList empty = TextChecks::EmptyRows(t, PendraquolixModule::TextRows());
            for (size_t c = 0; c < t.HelpCololumn.size(); ++c)
                if (t.HelpCololumn[c].isEmpty())
                    empty << QString("the help of column %1 is empty").arg(c);
            for (size_t level = 0; level < t.StrDifficultyX.size(); ++level)
                if (t.StrDifficultyX[level].isEmpty())
                    empty << QString("the name of level %1 is empty").arg(level);
            return empty;
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // The routine replaces every caption the forms give, in every language.
    void everyCaptionOfTheFormsIsSet()
    {
        StatisticsFixture fx;
        const QList<QWidget*> windows{&fx.window(), &WReview::Instance()};
        QStringList found;
        found += TextChecks::InEveryLangage([&](int langage) {
            return TextChecks::LeftByTheRoutine(QFINDTESTDATA("../forms"), windows, kFormCaptionsLeft, langage);
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // The routine replaces every caption of the menu bar, in every language.
    void everyMenuCaptionIsSet()
    {
        StatisticsFixture fx;
        QStringList found;
        found += TextChecks::InEveryLangage([&](int langage) {
            return TextChecks::MenuCaptionsLeft(*fx.window().menuBar(), kMenuCaptionsLeft, langage);
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // An unknown index keeps the texts, yet applies the OK caption and the headings again.
    void unknownLanguage()
    {
        StatisticsFixture fx(1);
        ApplyLangage(2);
        ApplyLangage(Langages::Count);
        QCOMPARE(fx.window().PBExamine->text(), QString::fromUtf8("Prüfen"));
        QCOMPARE(PendraquolixModule::state().StrNoWeakPoints, QString("keine"));
        QCOMPARE(headings().value(0), QString("Datum"));
        QCOMPARE(WReview::Instance().PBOk->text(), QString("Ok"));
        ApplyLangage(0);
        QCOMPARE(fx.window().PBExamine->text(), QString("Review"));
    }

    // The recent files' routine runs before the program's, the ciphers' after it.
    void routineOrder()
    {
        using R = SabirBasic::LanguageRoutine;
        StatisticsFixture fx;
        QCOMPARE(Program().Variant().routines,
                 (std::vector<R>{R::Update, R::Recents, R::Program, R::Crypt, R::PswDlg}));
        QCOMPARE(Program().Variant().productName, "Pendraquolix");
    }
};

QTEST_MAIN(TestPendraTexts)
#include "tst_pendratexts.moc"
