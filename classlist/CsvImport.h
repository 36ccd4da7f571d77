#pragma once
// Importing pupils from a CSV file (";" separated, Mac Roman) through the
// import preview.
namespace ListDocument {

// Asks a CSV file, shows its preview and adds the pupils it gives.
void DoImportExcel();

} // namespace ListDocument
