#pragma once
// Reading the results files of a class list's folder: one listing, then the
// files read whole in batches that the event loop drives, each batch's rows
// added to the table at once, so that the window repaints and shows its
// progress between batches. While it runs the commands are off; a quit asked
// meanwhile is carried out when it ends. Files passed over as another
// password's may then be read again under a password the user types.
#include "core/ModuleState.h"
#include "core/TPsw.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace statistics {

namespace FolderScan {

// The files of a folder (their native paths) read whole, one after the
// other in their order, on a thread of its own, at most kAhead files before
// the one taken last (a whole stretch read, it waits until half of it is
// taken): the batches then wait on the disk only for a file not read yet.
// Each is read as
// FolderEntries::ReadRegular reads it (a regular file only, never waiting).
class ReadAhead {
public:
    static constexpr qsizetype kAhead = 256;

    ReadAhead(QList<QByteArray> files, qint64 maxBytes);
    // Stops the reading and waits for the file being read.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    qsizetype Count() const { return m_files.size(); }
    const QByteArray& File(qsizetype k) const { return m_files[k]; }
    // The bytes of file k (taken in order, each once), as ReadRegular gave them.
    std::optional<QByteArray> Take(qsizetype k);

private:
    void run();

    const QList<QByteArray> m_files;
    const qint64 m_maxBytes;
    std::vector<std::optional<QByteArray>> m_bytes;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_read = 0;
    qsizetype m_taken = 0;
    bool m_stop = false;
    std::thread m_thread;
};

struct State {
    std::unique_ptr<QTimer> timer;
    // The results files of the folder (native paths, read by their bytes)
    // being read, and the next one to take.
    std::unique_ptr<ReadAhead> files;
    qsizetype next = 0;
    // The password they are read under, scrambled: the list's, or one typed
    // for the files passed over.
    TPsw password;
    bool running = false;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The time one batch reads files before its rows are added and the window
// gets its turn: with them, the window repaints at least every 50 ms.
inline constexpr int kBatchMilliseconds = 25;

// Starts reading the results files of folder under the open list's password
// (a reading under way is dropped): every entry with such a name, whatever
// bytes the name holds; what is no regular file is passed over when read.
// When it ends, the files passed over as another password's are told
// (Results::TellMixed); a password typed there reads them again the same
// way, their rows added after the others, until none is left or the user
// leaves them.
void Start(const QString& folder);
bool Running();

} // namespace FolderScan

} // namespace statistics
