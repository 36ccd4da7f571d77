/*
 * Runs write in a forked child that has a soft file size limit of bytes and SIGXFSZ at its default
 * action. The result is true only when that signal ended the child.
 */
#include "testsupport/KillDuringWrite.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

bool KillDuringWrite(rlim_t bytes, const std::function<void()>& write)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limited{};
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        write();
        _exit(0);
    }
    int status = 0;
    // A failed fork or wait gives false.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}
