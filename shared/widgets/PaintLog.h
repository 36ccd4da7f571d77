#pragma once
// The first paints of a start-up, told to the start-up bench
// (shared/bench/bench_startup.cpp). With the environment variable
// SUITE_PAINT_LOG naming a file, a window watched here appends one line to
// that file at its first paint: a word naming the window, a blank, and the
// reading of the steady clock in nanoseconds. That clock is the system's
// monotonic one, the same in every process, so the bench subtracts the
// moment it started the process. Without the variable nothing is watched.
// It needs Qt Widgets alone: the bench's bare window uses it too.
#include <QString>

#include <functional>

class QWidget;

namespace PaintLog {

inline constexpr char kVariable[] = "SUITE_PAINT_LOG";

// The steady clock's reading in nanoseconds.
qint64 Now();

// Whether the variable names a file.
bool Asked();

// At window's first paint, "<word> <Now()>" is appended to the file; once
// that paint is done, then is called. Nothing without the variable.
void Watch(QWidget& window, const QString& word, std::function<void()> then);

} // namespace PaintLog
