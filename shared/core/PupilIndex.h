#pragma once
// The pupils of an open class list in the order the programs look them up:
// by first name, each row keeping the index of its record.
#include "core/TRecord.h"

#include <QList>
#include <QString>

namespace PupilIndex {

struct Row {
    QString name;
    QString firstName;
    qint32 record = 0;
};

// The names of records, sorted on the first name (letter case ignored;
// equal first names keep the records' order).
QList<Row> ByFirstName(const QList<TRecord>& records);

} // namespace PupilIndex
