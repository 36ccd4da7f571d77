#pragma once
// Another account of the computer, as a pupil's beside the teacher's: a
// routine run in a child process under the account "nobody" (user and group
// 65534), where the tests run as root and so may switch; its effects on
// files stay, nothing else comes back but its result.
#include <QString>

#include <functional>
#include <optional>

// The routine's result in the other account; nothing where no switch is
// possible (Reason() says why) or the child did not end by itself.
std::optional<bool> AsOtherAccount(const std::function<bool()>& routine);
// Why AsOtherAccount cannot switch, or "" where it can.
QString OtherAccountReason();
// Lets every account reach and write the folder at path and read and write
// the files in it (modes 0777 and 0666), and reach every folder above it.
void OpenToEveryone(const QString& path);
