#pragma once
// What the two loops share: their arguments (LIST ROUNDS PAUSE_MS HALF_WAY
// [LIST_PASSWORD]), the start they wait for, the wait for the other's
// writes before round HALF_WAY (none when 0), what a round came to and the
// pause between rounds.
// Each loop is a program of its own, so this is all inline.
#include "core/ClassListChanges.h"
#include "testsupport/TestSupport.h"
#include "widgets/MessageBox.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>

namespace Looper {

struct Arguments {
    QString path;
    int rounds = 0;
    int pauseMs = 0;
    int halfWay = 0;
    QString listPassword;
};

inline Arguments Read(const QStringList& arguments)
{
    return {arguments.value(1), arguments.value(2).toInt(), arguments.value(3).toInt(), arguments.value(4).toInt(),
            arguments.value(5)};
}

// Prints "ready" and waits for the line that starts the rounds, so that
// both loops begin together.
inline void WaitForStart(QTextStream& out)
{
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
}

// The round before which each loop waits for the other's writes, 0 for
// none.
inline int HalfWay(const Arguments& arguments) { return arguments.halfWay; }

// The longest a loop waits for the other's writes: far longer than the
// rounds of either take, even under the sanitizers on a busy machine.
constexpr int kWaitMs = 30000;

// Reads the list file at the loop's path again and again until its pupils
// meet wanted; when they did not within kWaitMs, a line "unmet <what>" says
// so and the loop goes on.
inline void WaitForList(const Arguments& arguments, const QString& what,
                        const std::function<bool(const QList<ClassListChanges::Pupil>&)>& wanted, QTextStream& out)
{
    const QDeadlineTimer deadline(kWaitMs);
    do {
        const std::optional<ClassListChanges::Reading> reading = ClassListChanges::ReadHeld(ReadFile(arguments.path),
                                                                                            arguments.listPassword);
        if (reading && wanted(ClassListChanges::Pupils(reading->records)))
            return;
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    out << "unmet " << what << Qt::endl;
}

// A cause a round may be refused for whatever the machine's speed, by its
// name, and the box the loop's program shows for it.
struct Cause {
    QString name;
    QString box;
};

// Tells what a round came to, in one line: written, the line written
// tells; else "refused <tookMs> <cause>": how long its write took to be
// refused, and the cause whose box it showed, that box alone, or
// "unexplained" when it showed none, more than one or another. Then one line
// "box <text>" for each box and dialog it showed, which are then forgotten.
inline void TellRound(QTextStream& out, const QString& written, qint64 tookMs, MessageBoxes::Script& boxes,
                      const QList<Cause>& causes)
{
    QStringList shown;
    for (const MessageBoxes::DialogContent& box : boxes.dialogs)
        shown << box.message;
    for (const MessageBoxes::Script::Box& box : boxes.shown)
        shown << box.text;
    if (!written.isEmpty()) {
        out << written << Qt::endl;
    } else {
        const auto cause = std::find_if(causes.begin(), causes.end(),
                                        [&shown](const Cause& c) { return shown == QStringList{c.box}; });
        out << "refused " << tookMs << ' ' << (cause != causes.end() ? cause->name : QStringLiteral("unexplained"))
            << Qt::endl;
    }
    for (const QString& text : std::as_const(shown))
        out << "box " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl;
    boxes.dialogs.clear();
    boxes.shown.clear();
}

// The pause between two rounds, as between a user's commands; none at all
// for a loop that writes as fast as it can.
inline void Pause(const Arguments& arguments)
{
    if (arguments.pauseMs > 0)
        QThread::msleep(unsigned(arguments.pauseMs));
}

} // namespace Looper
