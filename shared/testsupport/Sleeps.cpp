#include "testsupport/Sleeps.h"

#include <dlfcn.h>
#include <time.h>
#include <utility>

thread_local std::function<void()> atEverySleep;

namespace {

thread_local int sleeps = 0;

// Counts a sleep of this thread and runs atEverySleep before it.
void sleeping()
{
    ++sleeps;
    if (atEverySleep) {
        std::function<void()> look = std::exchange(atEverySleep, {});
        look();
        atEverySleep = std::move(look);
    }
}

} // namespace

int ThreadSleeps() { return sleeps; }

extern "C" int nanosleep(const timespec* amount, timespec* left)
{
    static const auto real = reinterpret_cast<int (*)(const timespec*, timespec*)>(::dlsym(RTLD_NEXT, "nanosleep"));
    sleeping();
    return real(amount, left);
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* amount, timespec* left)
{
    static const auto real = reinterpret_cast<int (*)(clockid_t, int, const timespec*, timespec*)>(
        ::dlsym(RTLD_NEXT, "clock_nanosleep"));
    sleeping();
    return real(clock, flags, amount, left);
}
