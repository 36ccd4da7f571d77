#pragma once
// Reading the results files of a class list's folder: one listing, then the
// files read whole in batches that the event loop drives, each batch's rows
// added to the table at once, so that the window repaints and shows its
// progress between batches. While it runs the commands are off; a quit asked
// meanwhile is carried out when it ends.
#include "ModuleState.h"

#include <QElapsedTimer>
#include <QByteArray>
#include <QList>
#include <QTimer>
#include <memory>

namespace FolderScan {

struct State {
    std::unique_ptr<QTimer> timer;
    // The results files of the folder (native paths, read by their bytes)
    // and the next one to read.
    QList<QByteArray> files;
    qsizetype next = 0;
    bool running = false;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The time one batch reads files before its rows are added and the window
// gets its turn: with them, the window repaints at least every 50 ms.
inline constexpr int kBatchMilliseconds = 25;

// True for the name of a results file: it ends with ").sec", letter case ignored.
bool IsResultsFile(const QString& name);
// Starts reading the results files of folder (a reading under way is
// dropped): every entry with such a name, whatever bytes the name holds;
// what is no regular file is passed over when read.
void Start(const QString& folder);
bool Running();

} // namespace FolderScan
