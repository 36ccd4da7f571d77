#pragma once
// The pauses a thread makes, as the system sees them: a test that links this
// file stands in front of the system's sleeps (nanosleep, clock_nanosleep),
// which it makes, and counts each call of the thread that makes it. A wait
// that took what it waited for at its first try, or refused it at once,
// made none.
#include <chrono>
#include <functional>

// The sleeps this thread has made so far.
int ThreadSleeps();

// Runs, while set, right before each sleep this thread makes (emptied while
// it runs), given the time the sleep asks for: what a test looks at in every
// pause of a wait, such as whether another program could take a lock then,
// or how long the wait's pauses are.
extern thread_local std::function<void(std::chrono::nanoseconds)> atEverySleep;
