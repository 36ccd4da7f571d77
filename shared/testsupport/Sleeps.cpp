#include "testsupport/Sleeps.h"

#include <dlfcn.h>
#include <time.h>

namespace {

thread_local int sleeps = 0;

} // namespace

int ThreadSleeps() { return sleeps; }

extern "C" int nanosleep(const timespec* amount, timespec* left)
{
    static const auto real = reinterpret_cast<int (*)(const timespec*, timespec*)>(::dlsym(RTLD_NEXT, "nanosleep"));
    ++sleeps;
    return real(amount, left);
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* amount, timespec* left)
{
    static const auto real = reinterpret_cast<int (*)(clockid_t, int, const timespec*, timespec*)>(
        ::dlsym(RTLD_NEXT, "clock_nanosleep"));
    ++sleeps;
    return real(clock, flags, amount, left);
}
