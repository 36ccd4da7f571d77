#pragma once
// What the two loops share: their arguments (LIST ROUNDS PAUSE_MS
// [LIST_PASSWORD]), the start they wait for, the boxes a round showed and the
// pause between rounds. Each loop is a program of its own, so this is all
// inline.
#include "widgets/MessageBox.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QThread>

namespace Looper {

struct Arguments {
    QString path;
    int rounds = 0;
    int pauseMs = 0;
    QString listPassword;
};

inline Arguments Read(const QStringList& arguments)
{
    return {arguments.value(1), arguments.value(2).toInt(), arguments.value(3).toInt(), arguments.value(4)};
}

// Prints "ready" and waits for the line that starts the rounds, so that
// both loops begin together.
inline void WaitForStart(QTextStream& out)
{
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
}

// One line "box <text>" for each box and dialog a round showed, which are
// then forgotten.
inline void TellBoxes(QTextStream& out, MessageBoxes::Script& boxes)
{
    for (const MessageBoxes::DialogContent& box : boxes.dialogs)
        out << "box " << QString(box.message).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl;
    for (const MessageBoxes::Script::Box& box : boxes.shown)
        out << "box " << box.text << Qt::endl;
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
