// The CSV import: pupils appended to the open list from a text file, one per
// line, after a preview that leaves out leading lines. A file larger than a
// class, in bytes or in pupils, is refused before it is previewed.
#include "classlist/CsvImport.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/NewCSV.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Storable.h"
#include "core/MyFiles.h"
#include "core/SabirBasic.h"
#include "core/TextEncoding.h"
#include "core/WholeFiles.h"
#include "widgets/ClassListRead.h"
#include "widgets/Dialogs.h"
#include "widgets/FileErrorBox.h"
#include "widgets/MessageBox.h"

#include <QFileInfo>
#include <QTableWidget>
#include <algorithm>

namespace classlist {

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
    const WholeFiles::Reading file = WholeFiles::ReadWhole(path, kMostCsvBytes);
    if (file.status == WholeFiles::Reading::Failed) {
        FileErrorBox::ReadFailed(path, file.code);
        return;
    }
    const QString text = TextEncoding::macRoman().decodeImported(file.bytes);
    if (file.status != WholeFiles::Reading::Read
        || pupilLines(text) > ClassListFile::kMostPupils - AListModule::state().MyRecord.size()) {
        ClassListRead::ReadError(name);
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

    // Names a list file cannot hold are named, and the file is not imported:
    // nothing is added until the file holds only what a list can store.
    const QTableWidget& preview = *dlg.LBCSV;
    QList<QStringList> pupils;
    QStringList refused;
    for (int row = 0; row < preview.rowCount(); ++row) {
        const QTableWidgetItem* name = preview.item(row, 0);
        const QTableWidgetItem* firstName = preview.item(row, 1);
        const QStringList pupil{name ? name->text() : QString(), firstName ? firstName->text() : QString()};
        if (AListModule::UnstorableLetters(pupil).isEmpty())
            pupils << pupil;
        else
            refused << pupil.join(QLatin1Char(' '));
    }
    if (!refused.isEmpty()) {
        MsgBox(AListModule::state().StrUnstorableNames + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
               MessageBoxes::kCautionOk, SabirBasic::state().Warning + QStringLiteral("!"));
        return;
    }
    for (const QStringList& pupil : pupils)
        AListModule::AddARecord(pupil[0], pupil[1]);
    PupilTable::SortOnNames(*AListModule::state().Listbox1);
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

} // namespace ListDocument

} // namespace classlist
