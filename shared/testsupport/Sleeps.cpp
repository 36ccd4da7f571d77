/*
 * Replaces the C library's nanosleep and clock_nanosleep, looking up the real ones through
 * dlsym(RTLD_NEXT). Each call counts a sleep for the calling thread and runs that thread's
 * atEverySleep before sleeping.
 */
#include "testsupport/Sleeps.h"

#include <algorithm>
#include <dlfcn.h>
#include <time.h>
#include <utility>

thread_local std::function<void(std::chrono::nanoseconds)> atEverySleep;

namespace {

thread_local int sleeps = 0;

std::chrono::nanoseconds lengthOf(const timespec& amount)
{
    return std::chrono::seconds(amount.tv_sec) + std::chrono::nanoseconds(amount.tv_nsec);
}

// Counts a sleep of this thread asking for asked and runs atEverySleep
// before it.
void sleeping(std::chrono::nanoseconds asked)
{
    ++sleeps;
    if (atEverySleep) {
        // The callback is emptied while it runs, so any sleep it makes itself is counted but does
        // not call it again. It is put back afterwards.
        std::function<void(std::chrono::nanoseconds)> look = std::exchange(atEverySleep, {});
        look(asked);
        atEverySleep = std::move(look);
    }
}

} // namespace

int ThreadSleeps() { return sleeps; }

extern "C" int nanosleep(const timespec* amount, timespec* left)
{
    // The real function is looked up once, on the first call, and kept in a function-local static.
    static const auto real = reinterpret_cast<int (*)(const timespec*, timespec*)>(::dlsym(RTLD_NEXT, "nanosleep"));
    sleeping(lengthOf(*amount));
    return real(amount, left);
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* amount, timespec* left)
{
    static const auto real = reinterpret_cast<int (*)(clockid_t, int, const timespec*, timespec*)>(
        ::dlsym(RTLD_NEXT, "clock_nanosleep"));
    // A sleep until a time asks for what is left until then.
    timespec now{};
    // For an absolute deadline, what is reported is deadline minus now, clamped at zero. A
    // deadline of 5 s read against a clock at 7 s reports 0 rather than -2 s.
    if ((flags & TIMER_ABSTIME) != 0 && ::clock_gettime(clock, &now) == 0)
        sleeping(std::max(lengthOf(*amount) - lengthOf(now), std::chrono::nanoseconds(0)));
    else
        sleeping(lengthOf(*amount));
    return real(clock, flags, amount, left);
}
