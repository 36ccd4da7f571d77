#pragma once
// The series of operations a pupil answers, as plain rules: the draw of an
// operation for the level's maxima, the check of an answer, trying again at a
// lower weight or giving up, the points, the running average and the
// operation records. No widgets: the main window shows what it decides.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace exercise {

// The program's one conversion of a real to a whole number, for answers and
// pixel coordinates alike: rounded to the nearest (halves away from zero),
// so that a mark on a grid line stays on it whatever the binary remainder.
qint32 Whole(double x);

// Draws integers uniformly from inclusive ranges.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual qint32 Draw(qint32 low, qint32 high) = 0;
};

// A generator seeded with a number of whole seconds: two draws seeded in the
// same second give the same operation.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint64 seed) : m_generator(seed) {}
    qint32 Draw(qint32 low, qint32 high) override;

private:
    QRandomGenerator m_generator;
};

// The operand maxima of a level, one per operation kind.
struct Maxima {
    qint32 AddMax = 0, SubMax = 0, MulMax = 0, DivMax = 0;
};

class Series {
public:
    enum Kind { Addition, Subtraction, Multiplication, Division };
    enum class Verdict { NotOpen, Right, Wrong };

    // One end of a segment of the progress graph: the running average before
    // and after the operation just settled, in that operation's column.
    struct Step {
        qint32 column = 0;
        double from = 0.0;
        double to = 0.0;
    };

    // The level of the series: its caption as shown when chosen, its number
    // (also the points a give-up costs) and its maxima.
    void SetLevel(qint32 level, const QString& caption, const Maxima& maxima);
    // Points and count back to 0, no operation open.
    void Reset();

    // Draws a new operation, starts its record (fields Arg1 to Result of
    // ResultsFile::Record) and opens it; the question.
    QString StartExec(RandomSource& random);
    // Checks the answer typed: right or wrong while an operation is open (a
    // right answer earns Penality and closes it), NotOpen otherwise.
    Verdict Check(const QString& answer);
    // Another try at the open operation, at a lower weight; false when none is open.
    bool TryAgain();
    // Gives up the open operation (it costs Decrement points); false when none is open.
    bool GiveUp();
    // After a close: the answer, verdict, points and mark into the record
    // (fields Answer to Mark of ResultsFile::Record, answerShown being what
    // the answer field shows), and the step of the graph.
    Step Settle(const QString& answerShown);
    // The seconds and the checks made (fields Elapsed and Tries), last of a close.
    void CompleteRecord();

    // The whole answer as read: -1 for an empty text, else the number at its
    // start made whole (Whole).
    static qint32 ReadAnswer(const QString& answer);
    // The answer field's text after a check.
    QString ShownAnswer(Verdict verdict, const QString& answer) const;
    // The operation records of the answered operations.
    QStringList Records() const { return Exercices.mid(0, NbrOps); }

    // Seconds since the pupil started, counted by the main window's timer.
    qint32 ElapsedTime = 0;

    // The level: its caption when chosen, its number, the points a give-up
    // costs (the number again) and the operand maxima of each kind.
    QString Difficulty;
    qint32 DifficultyLevel = 0;
    qint32 Decrement = 0;
    qint32 AddMax = 0, SubMax = 0, MulMax = 0, DivMax = 0;

    // The series: operations answered (while one is open, also the index of
    // its record), points, average, the average before the last answer, and
    // the records of the operations drawn.
    qint32 NbrOps = 0;
    double NbrPoints = 0.0;
    double Moyenne = 0.0;
    double PreviousMoyenne = 0.0;
    QStringList Exercices;

    // The operation: its numbers (x3 the dividend of a division), its result,
    // the points a right answer earns now, the retries chosen, the checks
    // made, and the verdict of its close ("1" right, "0" given up).
    qint32 x1 = 0, x2 = 0, x3 = 0;
    qint32 OpResult = 0;
    double Penality = 0.0;
    qint32 NbrErrors = 0;
    qint32 NbrTryForThisOp = 0;
    QString AppreciationShort;
    // An operation has been drawn and is neither answered right nor given up.
    bool OperationOpen = false;

private:
    qint32 MaxFor(Kind kind) const;
};

} // namespace exercise
