/*
 * Stands in front of renameat: it calls the next renameat dlsym finds, and after a successful
 * rename it runs afterRename once.
 */
#include "testsupport/AfterRename.h"

#include <dlfcn.h>
#include <utility>

std::function<void()> afterRename;

extern "C" int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName)
{
    static const auto real = reinterpret_cast<int (*)(int, const char*, int, const char*)>(
        ::dlsym(RTLD_NEXT, "renameat"));
    const int result = real(oldFolder, oldName, newFolder, newName);
    if (result == 0 && afterRename)
        std::exchange(afterRename, {})();
    return result;
}
