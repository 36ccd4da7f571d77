// The CSV export: the pupil table's names and first names, as shown, written
// to a text file after a heading line; never the pupil passwords.
#include "classlist/CsvExport.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/PupilTable.h"
#include "core/Folders.h"
#include "core/MyFiles.h"
#include "core/TextEncoding.h"
#include "widgets/Dialogs.h"
#include "widgets/FileErrorBox.h"

#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

namespace classlist {

namespace ListDocument {

namespace {

// One line, the two texts joined by ";", in Mac Roman.
QByteArray line(const QString& first, const QString& second)
{
    return TextEncoding::macRoman().encode(first + QLatin1Char(';') + second) + '\n';
}

// The heading line and a line a pupil.
QByteArray lines()
{
    const QString headings = AListModule::state().Listbox1InitialValue;
    QByteArray bytes = line(headings.section(QLatin1Char('\t'), 1, 1), headings.section(QLatin1Char('\t'), 2, 2));
    const QTableWidget& table = *AListModule::state().Listbox1;
    for (int row = 0; row < table.rowCount(); ++row)
        bytes += line(PupilTable::Text(table, row, PupilTable::Name),
                      PupilTable::Text(table, row, PupilTable::FirstName));
    return bytes;
}

} // namespace

void DoExportExcel()
{
    const State& doc = state();
    const bool hasFile = !doc.CurrentFileAbsolutePath.isEmpty();
    const QString folder = hasFile ? QFileInfo(doc.CurrentFileAbsolutePath).absolutePath() : Folders::Documents();
    const QString name = (hasFile ? doc.CurrentFileName : doc.STListName) + MyFiles::CSV().Extension;
    const QString path = FileDialogs::GetSaveFile(AListModule::state().StrSaveAction, AListModule::state().StrSaveCVS,
                                                  QDir(folder).filePath(name), MyFiles::CSV().Filter());
    if (path.isEmpty())
        return;
    SaveCVSData(path);
}

bool SaveCVSData(const QString& file)
{
    // A failed export leaves no file behind and an existing one as it was.
    return FileErrorBox::WriteWholeFile(file, lines());
}

} // namespace ListDocument

} // namespace classlist
