#include "core/PupilIndex.h"

#include <algorithm>

namespace PupilIndex {

QList<Row> ByFirstName(const QList<TRecord>& records)
{
    QList<Row> rows;
    rows.reserve(records.size());
    for (qint32 i = 0; i < qint32(records.size()); ++i)
        rows.append({records[i].Name(), records[i].FirstName(), i});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.firstName.compare(b.firstName, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

} // namespace PupilIndex
