#include "core/ListModule.h"

namespace ListModule {

void PutRecordsToList(WithPupilTable& list)
{
    list.NbrRecords = qint32(list.MyRecord.size());
    list.LBStudents = PupilIndex::ByFirstName(list.MyRecord);
}

} // namespace ListModule
