#pragma once
// The readers of outside input of the statistics program, as fuzz entries
// (FuzzEntries.h); their corpora are in corpus-statistics/. Its results
// files are fuzzed through the library's reader (resultsfile, in
// FuzzEntries.h).
#include "FuzzEntries.h"

namespace FuzzEntries {

// The statistics program's preferences file, read at start-up.
QString ReadStatisticsPreferences(const QByteArray& bytes);

} // namespace FuzzEntries
