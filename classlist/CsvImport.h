#pragma once
// Importing pupils from a CSV file (";" separated) through the import
// preview. A file that starts with the UTF-8 byte-order mark, or is valid
// UTF-8 holding letters beyond ASCII, is read as UTF-8 (what spreadsheets of
// this desktop write); any other as Mac Roman.
namespace ListDocument {

// Asks a CSV file, shows its preview and adds the pupils it gives.
void DoImportExcel();

} // namespace ListDocument
