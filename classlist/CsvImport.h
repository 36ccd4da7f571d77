#pragma once
// Importing pupils from a CSV file (";" separated) through the import
// preview. A file that starts with the UTF-8 byte-order mark, or is valid
// UTF-8 holding letters beyond ASCII, is read as UTF-8 (what spreadsheets of
// this desktop write); any other as Mac Roman.
#include "core/ClassListFile.h"

namespace classlist {

namespace ListDocument {

// The largest CSV file the import reads: the most pupils a list holds, at 64
// bytes a line. The import also refuses a file whose lines would bring the
// list past ClassListFile::kMostPupils.
inline constexpr qint64 kMostCsvBytes = 64 * qint64(ClassListFile::kMostPupils);

// Asks a CSV file, shows its preview and adds the pupils it gives; a file
// whose names hold letters a class list cannot store is refused with a
// message naming them (Storable.h); a file larger than a class, in bytes or
// in pupils, is refused with the read-error box before the preview.
void DoImportExcel();

} // namespace ListDocument

} // namespace classlist
