// The CSV import: pupils appended to the open list from a text file, one per
// line, after a preview that leaves out leading lines. A file larger than a
// class, in bytes or in pupils, is refused before it is previewed.
#include "CsvImport.h"

#include "AListModule.h"
#include "App.h"
#include "Dialogs.h"
#include "FileErrorBox.h"
#include "ListFile.h"
#include "MyFiles.h"
#include "NewCSV.h"
#include "PupilRows.h"
#include "PupilTable.h"
#include "TextEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <algorithm>

namespace ListDocument {

namespace {

// The pupils a text can give: its lines with a field.
qsizetype pupilLines(const QString& text)
{
    const QStringList lines = NewCSV::Lines(text);
    return std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) { return !line.isEmpty(); });
}

} // namespace

void DoImportExcel()
{
    const QString path = FileDialogs::GetOpenFile(QStringLiteral("Select a CSV file to import"), QString(),
                                                  MyFiles::CSV().Filter());
    if (path.isEmpty())
        return;

    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMostCsvBytes)
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        FileErrors::AfficheFileError(name, FileErrors::CodeOf(file, false));
        return;
    }
    const QString text = TextEncoding::macRoman().decode(bytes);
    if (file.size() > kMostCsvBytes
        || pupilLines(text) > ClassListFile::kMostPupils - AListModule::state().MyRecord.size()) {
        ReadError(name);
        return;
    }

    NewCSV& dlg = NewCSV::Instance();
    dlg.IsOk = false;
    dlg.LinesToSkip = 0;
    dlg.LBCSV->setRowCount(0);
    dlg.SetText(text);
    dlg.ShowModal();
    if (!dlg.IsOk)
        return;

    const QTableWidget& preview = *dlg.LBCSV;
    for (int row = 0; row < preview.rowCount(); ++row) {
        const QTableWidgetItem* name = preview.item(row, 0);
        const QTableWidgetItem* firstName = preview.item(row, 1);
        AListModule::AddARecord(name ? name->text() : QString(), firstName ? firstName->text() : QString());
    }
    PupilTable::SortOnNames(*AListModule::state().Listbox1);
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

} // namespace ListDocument
