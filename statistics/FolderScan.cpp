#include "FolderScan.h"

#include "MW.h"
#include "PendraquolixModule.h"
#include "Results.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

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
    // The names in the order of their characters' codes, as a listing sorted
    // by name gives them; the types come with the listing, nothing is opened.
    const QDir dir(folder);
    QStringList names;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System); it.hasNext();)
        if (const QString name = it.nextFileInfo().fileName(); IsResultsFile(name))
            names.append(name);
    std::sort(names.begin(), names.end());
    s.files.clear();
    s.files.reserve(names.size());
    for (const QString& name : std::as_const(names))
        s.files.append(dir.filePath(name));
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
