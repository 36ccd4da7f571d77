// The CSV import: pupils appended to the open list from a text file, one per
// line, after a preview that leaves out leading lines.
#include "CsvImport.h"

#include "AListModule.h"
#include "App.h"
#include "Dialogs.h"
#include "FileErrorBox.h"
#include "MyFiles.h"
#include "NewCSV.h"
#include "PupilRows.h"
#include "PupilTable.h"
#include "TextEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

namespace ListDocument {

void DoImportExcel()
{
    const QString path = FileDialogs::GetOpenFile(QStringLiteral("Select a CSV file to import"), QString(),
                                                  MyFiles::CSV().Filter());
    if (path.isEmpty())
        return;

    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        FileErrors::AfficheFileError(QFileInfo(path).fileName(), FileErrors::CodeOf(file, false));
        return;
    }

    NewCSV& dlg = NewCSV::Instance();
    dlg.IsOk = false;
    dlg.LinesToSkip = 0;
    dlg.LBCSV->setRowCount(0);
    dlg.SetText(TextEncoding::macRoman().decode(bytes));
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
