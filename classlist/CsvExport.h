#pragma once
// Exporting the pupils' names to a CSV file (";" separated, Mac Roman).
#include <QString>

namespace classlist {

namespace ListDocument {

// Asks where to save and writes the file.
void DoExportExcel();
// Writes the names and first names, one pupil a line; true when the whole
// file was written (a failure is reported and leaves the old file).
bool SaveCVSData(const QString& file);

} // namespace ListDocument

} // namespace classlist
