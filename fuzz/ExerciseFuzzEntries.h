#pragma once
// The readers of outside input of the exercise program, as fuzz entries
// (FuzzEntries.h); their corpora are in corpus-exercise/.
#include "fuzz/FuzzEntries.h"

namespace FuzzEntries {

// The exercise program's preferences file, read at start-up.
QString ReadExercisePreferences(const QByteArray& bytes);

} // namespace FuzzEntries
