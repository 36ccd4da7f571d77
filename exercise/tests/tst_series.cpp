// The rules of a series, headless: the draw, the check, trying again, giving
// up, the points, the average and the operation records.
#include "core/ResultsFile.h"
#include "exercise/App.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Series.h"

#include <QTest>

using namespace exercise;

namespace {

// Draws the numbers given and records the ranges it was asked for.
class Draws : public RandomSource {
public:
    // Queued values are handed out in order, one per Draw call, whatever range is asked for.
    explicit Draws(QList<qint32> values) : m_values(std::move(values)) {}
    // Draw returns the next queued value, or the low bound once the queue is empty. Every call is
    // recorded, even after the queue runs out.
    qint32 Draw(qint32 low, qint32 high) override
    {
        ranges.append({low, high});
        return m_values.isEmpty() ? low : m_values.takeFirst();
    }
    // Requested ranges, in call order, so a test can check how many draws an operation needs and
    // with which bounds.
    QList<QPair<qint32, qint32>> ranges;

private:
    QList<qint32> m_values;
};

// The maxima are listed in kind order: addition 20, subtraction 30, multiplication 10, division
// 12. The draw test indexes the same list by kind.
Series levelSeries(qint32 level = 0)
{
    Series s;
    s.SetLevel(level, "Beginner", {20, 30, 10, 12});
    return s;
}

QString drawn(Series& s, qint32 kind, qint32 a, qint32 b)
{
    // Queue order is the kind, then the two operands, matching the three draws the draw test
    // expects.
    Draws d({kind, a, b});
    return s.StartExec(d);
}

// An answered operation: a right answer, or a give-up.
void close(Series& s, bool right)
{
    // Closing always runs Check or GiveUp first, then Settle, then CompleteRecord. The other tests
    // use the same order. A give-up settles with an empty answer.
    if (right) {
        // QCOMPARE and QVERIFY return only from this helper on failure. The calling test then
        // carries on, and its own checks report the result.
        QCOMPARE(s.Check(QString::number(s.OpResult)), Series::Verdict::Right);
        s.Settle(QString::number(s.OpResult));
    } else {
        QVERIFY(s.GiveUp());
        s.Settle(QString());
    }
    s.CompleteRecord();
}

} // namespace

class TestSeries : public QObject {
    Q_OBJECT
private slots:
    // Drawn operands are reordered so the larger comes first. Subtracting equal operands raises
    // the first by one (7 and 7 give 8 - 7). Division uses the smaller operand, raised to at least
    // 2, as divisor and the larger as quotient. For example, 5 and 1 give 10 / 2 = 5.
    void draw_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("record");
        QTest::newRow("addition at the maximum") << 0 << 20 << 20 << "20 + 20 = " << 40 << "20;+;20;40;";
        QTest::newRow("addition ordered") << 0 << 3 << 15 << "15 + 3 = " << 18 << "15;+;3;18;";
        QTest::newRow("subtraction of equals") << 1 << 7 << 7 << "8 - 7 = " << 1 << "8;-;7;1;";
        QTest::newRow("subtraction at the maximum") << 1 << 30 << 30 << "31 - 30 = " << 1 << "31;-;30;1;";
        QTest::newRow("subtraction ordered") << 1 << 4 << 9 << "9 - 4 = " << 5 << "9;-;4;5;";
        QTest::newRow("multiplication") << 2 << 3 << 10 << "10 x 3 = " << 30 << "10;x;3;30;";
        // With a = 3 and b = 7, the divisor is 3 and the quotient 7, so the dividend shown is 21.
        QTest::newRow("division") << 3 << 3 << 7 << "21 / 3 = " << 7 << "21;/;3;7;";
        QTest::newRow("division of ones") << 3 << 1 << 1 << "2 / 2 = " << 1 << "2;/;2;1;";
        QTest::newRow("division by one") << 3 << 5 << 1 << "10 / 2 = " << 5 << "10;/;2;5;";
        QTest::newRow("division at the maximum") << 3 << 12 << 12 << "144 / 12 = " << 12 << "144;/;12;12;";
    }
    void draw()
    {
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, question);
        QFETCH(int, result);
        QFETCH(QString, record);
        Series s = levelSeries();
        Draws d({kind, a, b});
        QCOMPARE(s.StartExec(d), question);
        QCOMPARE(s.OpResult, result);
        // The open operation leaves its partial record, ending in the result, followed by an empty
        // entry.
        QCOMPARE(s.Exercices, QStringList({record, QString()}));
        QVERIFY(s.OperationOpen);
        // A freshly drawn operation starts at full weight 1.0.
        QCOMPARE(s.Penality, 1.0);
        // The kind from 0 to 3, then both operands from 1 to the kind's maximum.
        const qint32 max = QList<qint32>{20, 30, 10, 12}[kind];
        // Exactly three draws are made: the kind from 0 to 3, then each operand from 1 to that
        // kind's maximum.
        QCOMPARE(d.ranges, (QList<QPair<qint32, qint32>>{{0, 3}, {1, max}, {1, max}}));
    }

    // The draw of a seeded generator stays within its range and repeats for one seed.
    void seededDraws()
    {
        // Two separate series fed by generators with equal seeds must ask the same question,
        // whatever the generator actually produces.
        Series a = levelSeries();
        Series b = levelSeries();
        // Each seed draws a further operation on the same two series, so both series carry equal
        // state into every round.
        for (quint64 seed : {1ull, 3324551527ull, 42ull}) {
            SeededRandom ra(seed);
            SeededRandom rb(seed);
            QCOMPARE(a.StartExec(ra), b.StartExec(rb));
            // Checked for every seed: the second operand is at least 1 and never exceeds the
            // first.
            QVERIFY(a.x2 >= 1 && a.x1 >= a.x2);
        }
    }

    // ReadAnswer reads a leading number and rounds halves up, so 12.9 gives 13. Text with no
    // number gives 0, while empty text gives -1, which keeps "nothing typed" apart from a typed
    // zero.
    void readAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("letters after") << "12abc" << 12;
        QTest::newRow("fraction rounded") << "12.9" << 13;
        QTest::newRow("fraction below a half") << "12.4" << 12;
        QTest::newRow("no number") << "abc" << 0;
    }
    void readAnswer()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(Series::ReadAnswer(text), value);
    }

    // Against 4 + 3 = 7, "007" reads as 7 and is right, but "012" reads as 12 and is wrong.
    // Negative or empty input is shown as "?".
    void shownAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        QTest::newRow("right with zeros") << "007"
                                          << "7" << true;
        QTest::newRow("right with letters") << "7abc"
                                            << "7" << true;
        QTest::newRow("negative") << "-5"
                                  << "?" << false;
        QTest::newRow("empty") << ""
                               << "?" << false;
        QTest::newRow("wrong") << "012"
                               << "12" << false;
    }
    void shownAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        Series s = levelSeries();
        drawn(s, 0, 4, 3);
        const Series::Verdict v = s.Check(typed);
        QCOMPARE(v, right ? Series::Verdict::Right : Series::Verdict::Wrong);
        QCOMPARE(s.ShownAnswer(v, typed), shown);
    }

    // A right answer after r retries earns 1 − r/5 (nothing from the fifth),
    // and the record counts every check.
    void scoringAfterRetries_data()
    {
        QTest::addColumn<int>("retries");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("record");
        QTest::newRow("0") << 0 << 1.0 << "5;+;2;7;7;1;1;20.0;0 (s);1";
        QTest::newRow("1") << 1 << 0.8 << "5;+;2;7;7;1;0.8;16.0;0 (s);2";
        QTest::newRow("2") << 2 << 0.6 << "5;+;2;7;7;1;0.6;12.0;0 (s);3";
        QTest::newRow("3") << 3 << 0.4 << "5;+;2;7;7;1;0.4;08.0;0 (s);4";
        QTest::newRow("4") << 4 << 0.2 << "5;+;2;7;7;1;0.2;04.0;0 (s);5";
        QTest::newRow("5") << 5 << 0.0 << "5;+;2;7;7;1;0;00.0;0 (s);6";
        QTest::newRow("6") << 6 << 0.0 << "5;+;2;7;7;1;0;00.0;0 (s);7";
    }
    void scoringAfterRetries()
    {
        QFETCH(int, retries);
        QFETCH(double, points);
        QFETCH(QString, record);
        Series s = levelSeries();
        drawn(s, 0, 5, 2);
        // Each retry is a wrong check followed by TryAgain. The checks are counted in the record's
        // last field: retries plus one.
        for (int r = 0; r < retries; ++r) {
            QCOMPARE(s.Check("1"), Series::Verdict::Wrong);
            QVERIFY(s.TryAgain());
        }
        close(s, true);
        QCOMPARE(s.NbrPoints, points);
        QCOMPARE(s.Records(), QStringList{record});
    }

    // A wrong check alone costs nothing: after a new number, the check keeps the weight.
    void wrongCheckWithoutRetry()
    {
        Series s = levelSeries();
        drawn(s, 0, 5, 2);
        QCOMPARE(s.Check("6"), Series::Verdict::Wrong);
        QCOMPARE(s.Check("7"), Series::Verdict::Right);
        QCOMPARE(s.NbrPoints, 1.0);
        QCOMPARE(s.NbrTryForThisOp, 2);
    }

    // Giving up costs the level's number of points, never going below 0.
    void giveUp_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::newRow("beginner") << 0 << 1.4 << 1.4;
        QTest::newRow("standard") << 1 << 3.0 << 2.0;
        QTest::newRow("standard from 0.6") << 1 << 0.6 << 0.0;
        QTest::newRow("expert from 1.4") << 2 << 1.4 << 0.0;
        QTest::newRow("expert from 3.2") << 2 << 3.2 << 1.2;
    }
    void giveUp()
    {
        QFETCH(int, level);
        QFETCH(double, before);
        QFETCH(double, after);
        Series s = levelSeries(level);
        // Preset as if four operations were done. Exercices is sized to match, so the new record
        // lands at index 4 and NbrOps reaches 5.
        s.NbrPoints = before;
        s.NbrOps = 4;
        s.Exercices = QStringList(4);
        drawn(s, 1, 9, 4);
        // An empty answer is wrong, but the operation stays open so the give-up can still take it.
        QCOMPARE(s.Check(""), Series::Verdict::Wrong);
        close(s, false);
        QCOMPARE(s.NbrPoints, after);
        QCOMPARE(s.NbrOps, 5);
        // Subtraction of 9 and 4 gives 5. The give-up leaves the answer field empty and writes 0
        // for right.
        QVERIFY(s.Records().last().startsWith("9;-;4;5;;0;"));
    }

    // A mark that is an exact half of a tenth goes up, whatever the binary
    // quotient of its points: only 16, 32 and 48 operations (up to 50) give
    // such marks with points in fifths. The last operation given up at the
    // beginner level keeps the points.
    void exactHalvesRoundAway_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("ops");
        QTest::addColumn<QString>("mark");
        QTest::newRow("0.2 over 16") << 0.2 << 16 << "00.3";
        QTest::newRow("1 over 16") << 1.0 << 16 << "01.3";
        QTest::newRow("2.2 over 16") << 2.2 << 16 << "02.8";
        QTest::newRow("15.4 over 16") << 15.4 << 16 << "19.3";
        QTest::newRow("0.4 over 32") << 0.4 << 32 << "00.3";
        QTest::newRow("1.2 over 32") << 1.2 << 32 << "00.8";
        QTest::newRow("15.6 over 32") << 15.6 << 32 << "09.8";
        QTest::newRow("0.6 over 48") << 0.6 << 48 << "00.3";
        QTest::newRow("6.6 over 48") << 6.6 << 48 << "02.8";
        QTest::newRow("16.2 over 48") << 16.2 << 48 << "06.8";
        QTest::newRow("29.4 over 48") << 29.4 << 48 << "12.3";
        QTest::newRow("35.4 over 48") << 35.4 << 48 << "14.8";
        QTest::newRow("47.4 over 48") << 47.4 << 48 << "19.8";
    }
    void exactHalvesRoundAway()
    {
        QFETCH(double, points);
        QFETCH(int, ops);
        QFETCH(QString, mark);
        Series s = levelSeries(0);
        s.NbrPoints = points;
        // One fewer operation is preset, so giving up the drawn one brings NbrOps to the row's
        // count without changing the points.
        s.NbrOps = ops - 1;
        s.Exercices = QStringList(ops - 1);
        drawn(s, 0, 5, 2);
        close(s, false);
        QCOMPARE(s.NbrOps, ops);
        QCOMPARE(ResultsFile::Field(s.Records().last(), ResultsFile::Record::Mark).toString(), mark);
    }

    // The records of the examples: a first operation right after 12 seconds,
    // a third one given up after two checks at the standard level.
    void recordExamples()
    {
        Series s = levelSeries(1);
        s.ElapsedTime = 12;
        drawn(s, 1, 45, 17);
        close(s, true);
        QCOMPARE(s.Records().at(0), QString("45;-;17;28;28;1;1;20.0;12 (s);1"));

        // Presets stand for two earlier operations worth 1.8 points, so the new record is read at
        // index 2.
        s.NbrPoints = 1.8;
        s.NbrOps = 2;
        s.Exercices = QStringList(2);
        s.ElapsedTime = 95;
        drawn(s, 2, 12, 7);
        QCOMPARE(s.Check("80"), Series::Verdict::Wrong);
        QVERIFY(s.TryAgain());
        QCOMPARE(s.Check("85"), Series::Verdict::Wrong);
        close(s, false);
        QCOMPARE(s.Records().at(2), QString("12;x;7;84;;0;0.8;05.3;95 (s);2"));
    }

    // The graph's steps: the first is level, then each joins the averages
    // before and after the operation.
    void steps()
    {
        Series s = levelSeries(2);
        QList<Series::Step> steps;
        for (bool right : {true, true, false}) {
            drawn(s, 0, 3, 2);
            if (right) {
                s.Check("5");
                steps.append(s.Settle("5"));
            } else {
                s.GiveUp();
                steps.append(s.Settle(""));
            }
            s.CompleteRecord();
        }
        // The give-up cost of 2 at expert level takes exactly the two points earned.
        QCOMPARE(s.NbrPoints, 0.0);
        QCOMPARE(steps[0].column, 1);
        QCOMPARE(steps[0].from, 1.0);
        QCOMPARE(steps[0].to, 1.0);
        QCOMPARE(steps[2].column, 3);
        QCOMPARE(steps[2].from, 1.0);
        QCOMPARE(steps[2].to, 0.0);
        QCOMPARE(ResultsFile::Field(s.Records().at(2), ResultsFile::Record::Mark).toString(), QString("00.0"));
    }

    // No operation open: a check, a try again or a give-up does nothing, and
    // no record is written past the ones drawn.
    void nothingWithoutAnOpenOperation()
    {
        Series s = levelSeries();
        QCOMPARE(s.Check("0"), Series::Verdict::NotOpen);
        QVERIFY(!s.TryAgain());
        QVERIFY(!s.GiveUp());
        QCOMPARE(s.NbrTryForThisOp, 0);
        drawn(s, 0, 5, 2);
        close(s, true);
        // The records are copied here so the refused calls below can be shown to leave them
        // unchanged.
        const QStringList records = s.Exercices;
        QCOMPARE(s.Check("7"), Series::Verdict::NotOpen);
        QVERIFY(!s.GiveUp());
        QVERIFY(!s.TryAgain());
        QCOMPARE(s.NbrOps, 1);
        QCOMPARE(s.NbrPoints, 1.0);
        QCOMPARE(s.Exercices, records);
    }

    // Settings the draw cannot use fall back to the defaults.
    void unusableSettingsFallBack_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("negative") << -7 << false;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("largest square") << 46340 << true;
        QTest::newRow("product overflows") << 46341 << false;
        QTest::newRow("huge") << 2147483647 << false;
    }
    void unusableSettingsFallBack()
    {
        QFETCH(int, value);
        QFETCH(bool, kept);
        // The maxima are shared global state. They are set to defaults before editing, and reset
        // at the end so later tests start clean.
        QuimbalModule::DefaultMaxima();
        QuimbalModule::State& m = QuimbalModule::state();
        m.gAddMax[1] = value;
        m.gDivMax[2] = value;
        const Maxima standard = QuimbalModule::LevelMaxima(1);
        const Maxima expert = QuimbalModule::LevelMaxima(2);
        QCOMPARE(standard.AddMax, kept ? value : 30);
        QCOMPARE(expert.DivMax, kept ? value : 30);
        // Untouched settings are unaffected by a neighbouring setting falling back.
        QCOMPARE(standard.MulMax, 20);

        // The largest draw of a usable maximum neither overflows nor divides by zero.
        Series s;
        s.SetLevel(2, "Expert", expert);
        // Both operands at DivMax give the largest dividend. The expectation is computed in 64
        // bits, and a DivMax of 1 raises the divisor to 2.
        drawn(s, 3, expert.DivMax, expert.DivMax);
        QCOMPARE(s.x3, qint32(qint64(expert.DivMax) * std::max(expert.DivMax, 2)));

        App::State& app = App::state();
        // A series length of zero or below falls back to 10, while 80 is kept.
        for (qint32 n : {0, -3}) {
            app.NbrMaxEssais = n;
            QCOMPARE(App::SeriesLength(), 10);
        }
        app.NbrMaxEssais = 80;
        QCOMPARE(App::SeriesLength(), 80);
        QuimbalModule::reset();
        App::reset();
    }
};

// QTEST_MAIN supplies main. The moc include is needed because a Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(TestSeries)
#include "tst_series.moc"
