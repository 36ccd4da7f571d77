#pragma once
// Importing pupils from a CSV file (";" separated, Mac Roman) through the
// import preview.
#include "ClassListFile.h"

namespace ListDocument {

// The largest CSV file the import reads: the most pupils a list holds, at 64
// bytes a line. The import also refuses a file whose lines would bring the
// list past ClassListFile::kMostPupils.
inline constexpr qint64 kMostCsvBytes = 64 * qint64(ClassListFile::kMostPupils);

// Asks a CSV file, shows its preview and adds the pupils it gives; a file
// larger than a class, in bytes or in pupils, is refused with the read-error
// box before the preview.
void DoImportExcel();

} // namespace ListDocument
