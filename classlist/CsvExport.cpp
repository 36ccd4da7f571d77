// The CSV export: the pupil table's names and first names, as shown, written
// to a text file after a heading line; never the pupil passwords.
#include "CsvExport.h"

#include "AListModule.h"
#include "App.h"
#include "Dialogs.h"
#include "FileErrorBox.h"
#include "Folders.h"
#include "ListDocument.h"
#include "MyFiles.h"
#include "PupilTable.h"
#include "TextEncoding.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTableWidget>

namespace ListDocument {

namespace {

// Writes one line, the two texts joined by ";", in Mac Roman; false when the
// write failed.
bool writeLine(QSaveFile& file, const QString& first, const QString& second)
{
    const QByteArray line = TextEncoding::macRoman().encode(first + QLatin1Char(';') + second) + '\n';
    return file.write(line) == line.size();
}

bool writeAll(QSaveFile& file)
{
    const QString headings = AListModule::state().Listbox1InitialValue;
    if (!writeLine(file, headings.section(QLatin1Char('\t'), 1, 1), headings.section(QLatin1Char('\t'), 2, 2)))
        return false;
    const QTableWidget& table = *AListModule::state().Listbox1;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!writeLine(file, PupilTable::Text(table, row, PupilTable::Name),
                       PupilTable::Text(table, row, PupilTable::FirstName)))
            return false;
    }
    return true;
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
    QSaveFile out(file);
    const bool written = out.open(QIODevice::WriteOnly) && writeAll(out) && out.commit();
    // An uncommitted file is discarded: a failed export leaves no file behind
    // and an existing one as it was.
    if (!written)
        FileErrors::AfficheFileError(QFileInfo(file).fileName(), FileErrors::CodeOf(out, true));
    return written;
}

} // namespace ListDocument
