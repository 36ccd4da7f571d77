#pragma once
// The readers of outside input of the statistics program, as fuzz entries
// (FuzzEntries.h); their corpora are in corpus-statistics/. Its results
// files are fuzzed through the library's reader (resultsfile, in
// FuzzEntries.h).
#include "fuzz/FuzzEntries.h"

namespace FuzzEntries {

// The statistics program's preferences file, read at start-up.
QString ReadStatisticsPreferences(const QByteArray& bytes);

// A class folder the bytes describe, read as the statistics program reads
// the folder of a list it opens: the reading ends, and no row comes from an
// entry that is no regular results file.
//
// The bytes are entries one after the other until they end: a kind byte, a
// name length byte, the name's bytes (any bytes: "/" and NUL become "_", an
// empty name, "." or ".." is "_"; with the kind's high bit set ").sec"
// follows the name), then what the kind (its low three bits) needs:
// 0 a regular file, a 16-bit big-endian length and as many bytes of content
// (as far as the input goes); 1 a folder; 2 a FIFO; 3 a link to the entry
// made a byte's count of entries before (to itself when there is none);
// 4 a link whose target is missing; 5 a link to a results file outside the
// folder; 6 a link to the device /dev/zero; 7 a socket. A name already made
// is passed over.
QString ScanFolder(const QByteArray& bytes);

// The bytes of a folder entry for ScanFolder.
QByteArray FolderEntry(quint8 kind, const QByteArray& name, bool results, const QByteArray& after = QByteArray());

} // namespace FuzzEntries
