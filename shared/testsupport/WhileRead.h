#pragma once
// A file replaced while a program reads it, as a network file system's
// client meets it: a test that links this file stands in front of the
// system's fgetxattr, which a program calls on a file it opened before it
// reads its bytes (its rights: FileRights::Capture). At the next such call
// whileRead runs once, emptied first; the file, when it then has no name
// left (whileRead replaced it), answers ESTALE there, as the clients of NFS
// answer for a file the server no longer has.
#include <functional>

extern std::function<void()> whileRead;
