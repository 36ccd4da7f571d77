#pragma once
// The pauses a thread makes, as the system sees them: a test that links this
// file stands in front of the system's sleeps (nanosleep, clock_nanosleep),
// which it makes, and counts each call of the thread that makes it. A wait
// that took what it waited for at its first try, or refused it at once,
// made none.

// The sleeps this thread has made so far.
int ThreadSleeps();
