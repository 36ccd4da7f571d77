#pragma once
// What happens right after the next rename (renameat) of this process,
// before the write that made it looks at what it renamed: a test that
// links this file stands in front of the system's call, which it makes,
// and then runs afterRename once, emptied first.
#include <functional>

extern std::function<void()> afterRename;
