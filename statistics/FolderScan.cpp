#include "FolderScan.h"

#include "FolderEntries.h"
#include "MW.h"
#include "PendraquolixModule.h"
#include "Quit.h"
#include "Results.h"

#include <QFile>

namespace FolderScan {

namespace {

void finish()
{
    State& s = state();
    s.running = false;
    s.files.clear();
    Results::state().NbrExercices = qint32(Results::state().LBStore.size());
    MW::Instance().SetReading(false, 0, 0);
    PendraquolixModule::DoUpdate();
    App::Event_FolderRead();
}

void batch()
{
    State& s = state();
    QElapsedTimer clock;
    clock.start();
    QList<ResultsRows::Row> rows;
    while (s.next < s.files.size() && clock.elapsed() < kBatchMilliseconds) {
        if (std::optional<ResultsRows::Row> row = Results::ReadExercises(s.files[s.next]))
            rows.append(std::move(*row));
        ++s.next;
    }
    MW& mw = MW::Instance();
    mw.AddRows(rows);
    if (s.next >= s.files.size()) {
        finish();
        return;
    }
    mw.SetReading(true, int(s.next), int(s.files.size()));
    s.timer->start();
}

} // namespace

bool IsResultsFile(const QString& name)
{
    return name.endsWith(QLatin1String(").sec"), Qt::CaseInsensitive);
}

void Start(const QString& folder)
{
    State& s = state();
    if (!s.timer) {
        s.timer = std::make_unique<QTimer>();
        s.timer->setSingleShot(true);
        s.timer->setInterval(0);
        QObject::connect(s.timer.get(), &QTimer::timeout, batch);
    }
    s.files.clear();
    for (const QByteArray& name : FolderEntries::NativeNames(folder))
        if (IsResultsFile(QFile::decodeName(name)))
            s.files.append(FolderEntries::NativePath(folder, name));
    s.next = 0;
    s.running = true;
    MW::Instance().SetReading(true, 0, int(s.files.size()));
    s.timer->start();
}

bool Running()
{
    return state().running;
}

} // namespace FolderScan
