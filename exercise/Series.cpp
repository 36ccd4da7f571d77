/*
 * Keeps the rules of one pupil's series: StartExec draws an operation and opens its record, Check,
 * TryAgain and GiveUp act on it while it is open, and Settle then CompleteRecord finish the record
 * once it closes. Exercices holds the record of the open operation at index NbrOps, which advances
 * only when an operation closes by a right answer or a give-up. Points move in tenths, and each
 * Step carries the running average to the progress graph.
 */
#include "exercise/Series.h"

#include "core/ClassLib.h"
#include "core/ResultsFile.h"
#include "exercise/Marks.h"

#include <algorithm>
#include <cmath>

#include <utility>

namespace exercise {

namespace {

namespace Record = ResultsFile::Record;

const char* const kSymbols[] = {"+", "-", "x", "/"};

// Points are multiples of 0.2; sums of them are kept to one decimal so that
// the records never show a binary remainder and the marks are worked out on
// the points' exact tenths (Marks::Tenths).
double tenths(double x) { return std::round(x * 10.0) / 10.0; }

} // namespace

// Rounding before the conversion makes 2.5 give 3 and -2.5 give -3.
qint32 Whole(double x) { return ClassLib::ToInt32(std::round(x)); }

qint32 SeededRandom::Draw(qint32 low, qint32 high)
{
    // QRandomGenerator::bounded excludes its upper bound, so 1 is added; high is widened first so
    // the sum stays exact even when high is the largest qint32.
    return qint32(m_generator.bounded(qint64(low), qint64(high) + 1));
}

void Series::SetLevel(qint32 level, const QString& caption, const Maxima& maxima)
{
    Difficulty = caption;
    DifficultyLevel = level;
    Decrement = level;
    AddMax = maxima.AddMax;
    SubMax = maxima.SubMax;
    MulMax = maxima.MulMax;
    DivMax = maxima.DivMax;
}

void Series::Reset()
{
    NbrPoints = 0.0;
    NbrOps = 0;
    OperationOpen = false;
}

qint32 Series::MaxFor(Kind kind) const
{
    switch (kind) {
    case Addition: return AddMax;
    case Subtraction: return SubMax;
    case Multiplication: return MulMax;
    case Division: return DivMax;
    }
    return 1;
}

QString Series::StartExec(RandomSource& random)
{
    // Keeps a slot at index NbrOps for this operation's record; clearing it drops any record left
    // there by an operation drawn and never closed.
    Exercices.resize(NbrOps + 2);
    Exercices[NbrOps].clear();

    const Kind kind = Kind(random.Draw(0, 3));
    const qint32 max = MaxFor(kind);
    x1 = random.Draw(1, max);
    x2 = random.Draw(1, max);
    // Ordering the operands keeps a subtraction's result at least zero and the divisor of a
    // division no larger than the quotient.
    if (x1 < x2)
        std::swap(x1, x2);

    qint32 first = x1;
    switch (kind) {
    case Addition: OpResult = x1 + x2; break;
    case Subtraction:
        // Equal operands would give 0, so 7 - 7 becomes 8 - 7 = 1.
        if (x1 == x2)
            x1 += 1;
        first = x1;
        OpResult = x1 - x2;
        break;
    case Multiplication:
        if (x1 == 0)
            x1 = 1;
        if (x2 == 0)
            x2 = x1 + 1;
        first = x1;
        OpResult = x1 * x2;
        break;
    case Division:
        // A divisor of 1 becomes 2, and the question shows the product as the dividend: draws 6
        // and 1 give "12 / 2 = " with the answer 6.
        if (x2 < 2)
            x2 = 2;
        x3 = x1 * x2;
        first = x3;
        OpResult = x1;
        break;
    }
    const QString symbol = QString::fromLatin1(kSymbols[kind]);
    Exercices[NbrOps] += ResultsFile::RecordPart({{Record::Arg1, QString::number(first)},
                                                  {Record::Op, symbol},
                                                  {Record::Arg2, QString::number(x2)},
                                                  {Record::Result, QString::number(OpResult)}});
    Penality = 1.0;
    NbrErrors = 0;
    NbrTryForThisOp = 0;
    OperationOpen = true;
    return QString::number(first) + QLatin1Char(' ') + symbol + QLatin1Char(' ') + QString::number(x2)
           + QStringLiteral(" = ");
}

qint32 Series::ReadAnswer(const QString& answer)
{
    if (answer.isEmpty())
        return -1;
    return Whole(ClassLib::Val(answer));
}

Series::Verdict Series::Check(const QString& answer)
{
    if (!OperationOpen)
        return Verdict::NotOpen;
    // Every check counts as a try, right or wrong, for the Tries field.
    ++NbrTryForThisOp;
    if (ReadAnswer(answer) != OpResult)
        return Verdict::Wrong;
    AppreciationShort = QStringLiteral("1");
    NbrPoints = tenths(NbrPoints + Penality);
    ++NbrOps;
    OperationOpen = false;
    return Verdict::Right;
}

QString Series::ShownAnswer(Verdict verdict, const QString& answer) const
{
    if (verdict == Verdict::Right)
        return QString::number(OpResult);
    const qint32 read = ReadAnswer(answer);
    return read < 0 ? QStringLiteral("?") : QString::number(read);
}

bool Series::TryAgain()
{
    if (!OperationOpen)
        return false;
    ++NbrErrors;
    // Each retry takes a fifth off the weight: 1 error gives 0.8, 4 give 0.2, and from 5 on a
    // right answer earns nothing.
    Penality = NbrErrors < 5 ? tenths(1.0 - NbrErrors / 5.0) : 0.0;
    return true;
}

bool Series::GiveUp()
{
    if (!OperationOpen)
        return false;
    AppreciationShort = QStringLiteral("0");
    ++NbrOps;
    // At level 0 a give-up costs nothing, and the points never go below zero.
    NbrPoints = std::max(0.0, tenths(NbrPoints - Decrement));
    OperationOpen = false;
    return true;
}

Series::Step Series::Settle(const QString& answerShown)
{
    // Needs NbrOps of at least 1, which a close brings; the record of the operation just closed
    // sits at NbrOps - 1.
    Moyenne = NbrPoints / NbrOps;
    QString& record = Exercices[NbrOps - 1];
    record += ResultsFile::RecordPart({{Record::Answer, answerShown},
                                       {Record::Verdict, AppreciationShort},
                                       {Record::Points, ClassLib::FileNumber(NbrPoints)},
                                       {Record::Mark, Marks::WindowMark(NbrPoints, NbrOps)}});
    // On the first operation the step starts at its own average, so the graph's first segment is
    // flat.
    if (NbrOps == 1)
        PreviousMoyenne = Moyenne;
    const Step step{NbrOps, PreviousMoyenne, Moyenne};
    PreviousMoyenne = Moyenne;
    return step;
}

void Series::CompleteRecord()
{
    Exercices[NbrOps - 1] += ResultsFile::RecordPart(
        {{Record::Elapsed, ResultsFile::ElapsedText(ElapsedTime)}, {Record::Tries, QString::number(NbrTryForThisOp)}});
}

} // namespace exercise
