/*
 * Reads the results files of a folder without blocking the interface. Start keeps the entries
 * whose names are results names and hands them to read, which stores the password hidden, starts a
 * ReadAhead and arms a zero-interval single-shot timer. Each timeout runs batch, which decodes
 * files until kBatchMilliseconds have passed, adds their rows to the main window and rearms the
 * timer, so events are handled between batches. Meanwhile ReadAhead's thread loads the file bytes
 * ahead of the batches, at most kAhead files in front of the last one taken. Once the last file is
 * read, finish clears the state and either reads the mixed files again under a typed password or
 * reports the folder read.
 */
#include "statistics/FolderScan.h"

#include "core/FolderEntries.h"
#include "core/ResultsFile.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Quit.h"
#include "statistics/Results.h"

#include <QFile>

#include <utility>

namespace statistics {

namespace FolderScan {

namespace {

// Declared here because finish calls it before it is defined.
void read(QList<QByteArray> files, const QString& password);

void finish()
{
    State& s = state();
    s.running = false;
    // Destroying the ReadAhead stops its thread and waits for it.
    s.files.reset();
    s.password = TPsw();
    Results::state().NbrExercices = qint32(Results::state().Exercice.size());
    MW::Instance().SetReading(false, 0, 0);
    PendraquolixModule::DoUpdate();
    // A quit asked meanwhile waits for the files read again too.
    if (const std::optional<QString> typed = Results::TellMixed()) {
        // Mixed is emptied before the files it held are read again.
        read(std::exchange(Results::state().Mixed, {}), *typed);
        return;
    }
    App::Event_FolderRead();
}

void batch()
{
    State& s = state();
    QElapsedTimer clock;
    clock.start();
    QList<ResultsModel::Held> rows;
    // A copy is shown, so the stored password stays hidden between batches.
    TPsw shown = s.password;
    shown.ShowPsw();
    const QString password = shown.Text();
    // The clock is checked before each file, so every batch reads at least one.
    while (s.next < s.files->Count() && clock.elapsed() < kBatchMilliseconds) {
        if (std::optional<ResultsRows::Row> row = Results::ReadExercises(
                s.files->File(s.next), s.files->Take(s.next).value_or(QByteArray()), password))
            rows.append(ResultsModel::Hold(*row));
        ++s.next;
    }
    MW& mw = MW::Instance();
    mw.AddRows(rows);
    if (s.next >= s.files->Count()) {
        finish();
        return;
    }
    mw.SetReading(true, int(s.next), int(s.files->Count()));
    // A zero interval lets paint and input events run before the next batch.
    s.timer->start();
}

} // namespace

ReadAhead::ReadAhead(QList<QByteArray> files, qint64 maxBytes)
    : m_files(std::move(files)), m_maxBytes(maxBytes), m_bytes(size_t(m_files.size())), m_thread([this] { run(); })
{
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::optional<QByteArray> ReadAhead::Take(qsizetype k)
{
    std::unique_lock lock(m_mutex);
    // Blocks until the reader has stored file k.
    m_changed.wait(lock, [&] { return m_read > k; });
    m_taken = k + 1;
    // The slot is left empty, so the buffer holds only files not yet taken.
    std::optional<QByteArray> bytes = std::exchange(m_bytes[size_t(k)], std::nullopt);
    // The reader waits on a whole stretch until half of it is taken.
    const bool resume = m_read - m_taken == kAhead / 2;
    lock.unlock();
    if (resume)
        m_changed.notify_all();
    return bytes;
}

void ReadAhead::run()
{
    for (qsizetype k = 0; k < m_files.size(); ++k) {
        {
            std::unique_lock lock(m_mutex);
            if (k - m_taken >= kAhead)
                m_changed.wait(lock, [&] { return m_stop || k - m_taken <= kAhead / 2; });
            if (m_stop)
                return;
        }
        // Read outside the lock, so Take is not held up by the disk.
        std::optional<QByteArray> bytes = FolderEntries::ReadRegular(m_files[k], m_maxBytes);
        {
            const std::lock_guard lock(m_mutex);
            m_bytes[size_t(k)] = std::move(bytes);
            m_read = k + 1;
        }
        m_changed.notify_all();
    }
}

namespace {

// Reads files (native paths) under password, in batches, after the rows
// there are (a reading under way is dropped).
void read(QList<QByteArray> files, const QString& password)
{
    State& s = state();
    // The timer is created and connected once, then reused by every later reading.
    if (!s.timer) {
        s.timer = std::make_unique<QTimer>();
        s.timer->setSingleShot(true);
        s.timer->setInterval(0);
        QObject::connect(s.timer.get(), &QTimer::timeout, batch);
    }
    // Drops any reading under way, joining its thread before a new one starts.
    s.files.reset();
    // A row and a series per file at most, each list allocated once.
    MW& mw = MW::Instance();
    QList<QByteArray>& series = Results::state().Exercice;
    mw.Rows.Reserve(mw.Rows.rowCount() + files.size());
    series.reserve(series.size() + files.size());
    // The commands are off while the files are read: the password stays.
    s.password = TPsw();
    s.password.SetText(password);
    s.password.HidePsw();
    s.files = std::make_unique<ReadAhead>(std::move(files), ResultsFile::kMostFileBytes);
    s.next = 0;
    s.running = true;
    mw.SetReading(true, 0, int(s.files->Count()));
    s.timer->start();
}

} // namespace

void Start(const QString& folder)
{
    // The native path of the folder itself; each entry name is appended to it.
    const QByteArray base = FolderEntries::NativePath(folder, QByteArray());
    QList<QByteArray> files;
    for (const QByteArray& name : FolderEntries::NativeEntries(folder))
        if (ResultsFile::IsResultsName(QFile::decodeName(name)))
            files.append(base + name);
    read(std::move(files), Results::ListPassword());
}

bool Running() { return state().running; }

} // namespace FolderScan

} // namespace statistics
