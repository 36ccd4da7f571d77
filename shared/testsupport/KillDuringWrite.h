#pragma once
// Runs a routine that writes files in a child process, which the system kills
// (SIGXFSZ) as soon as one of its files would grow past `bytes`: a kill in
// the middle of a write. True when the child was killed so; the routine's
// effects stay in the child, only what reached the files is left.
#include <sys/resource.h>

#include <functional>

bool KillDuringWrite(rlim_t bytes, const std::function<void()>& write);
