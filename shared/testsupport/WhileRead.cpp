/*
 * Stands in for fgetxattr and reaches the next definition in link order through dlsym, so a
 * pending whileRead runs once before the call goes through.
 */
#include "testsupport/WhileRead.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

std::function<void()> whileRead;

extern "C" ssize_t fgetxattr(int fd, const char* name, void* value, size_t size)
{
    static const auto real = reinterpret_cast<ssize_t (*)(int, const char*, void*, size_t)>(
        ::dlsym(RTLD_NEXT, "fgetxattr"));
    if (whileRead) {
        // The callback is emptied before it runs, so an fgetxattr call made inside it reaches the
        // real function. A file left with zero links then fails with ESTALE.
        std::exchange(whileRead, {})();
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            errno = ESTALE;
            return -1;
        }
    }
    return real(fd, name, value, size);
}
