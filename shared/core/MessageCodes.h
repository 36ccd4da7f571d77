#pragma once
// The codes of message boxes: the flags that choose a box's buttons, icon and
// default button, and the answers, the code of the button pressed.
//
// Flags: the low three bits choose the buttons (0 OK, 1 OK/Cancel,
// 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), 16 a stop
// icon, 32 a question icon, 48 a caution icon, 64 an information icon; 256 and
// 512 make the second or third button the default.

namespace MessageBoxes {

enum Answer { OKPressed = 1, CancelPressed, AbortPressed, RetryPressed, IgnorePressed, YesPressed, NoPressed };

// The boxes the programs show.
inline constexpr int kCautionOk = 48;
inline constexpr int kCautionYesNoCancel = 51;
inline constexpr int kCautionYesNo = 52;
inline constexpr int kInformationOk = 64;

} // namespace MessageBoxes
