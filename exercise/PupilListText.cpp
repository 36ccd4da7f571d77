/*
 * Turns a list box into text lines and writes them as code page 1252 bytes in one whole-file
 * write. UpdateList builds such a box from the pupil table and writes it only when the table
 * changed and a file name is set.
 */
#include "exercise/PupilListText.h"

#include "core/TextEncoding.h"
#include "core/WholeFiles.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Turns.h"

#include <QFileInfo>

namespace exercise {

namespace App {

QStringList ListLines(const ListBoxText& box)
{
    const QStringList headings = box.initialValue.split(QLatin1Char('\t'));
    const auto line = [&box](const QStringList& cells) {
        QStringList fields;
        // cells.value(c) gives an empty string past a row's end, so a row with one cell "Ann" in a
        // three-column box becomes "Ann;;".
        for (qint32 c = 0; c < box.columns; ++c)
            fields << cells.value(c);
        return fields.join(QLatin1Char(';'));
    };
    QStringList lines{line(headings)};
    for (const QStringList& row : box.rows)
        lines << line(row);
    return lines;
}

void WriteListbox(const ListBoxText& box, const QString& path)
{
    const TextEncoding& cp1252 = TextEncoding::windows1252();
    QByteArray bytes;
    for (const QString& line : ListLines(box)) {
        // Every line is checked before anything is written, so one line that cannot be encoded
        // leaves the file as it was.
        if (!cp1252.canEncode(line)) {
            WriteErrorBox(QFileInfo(path).fileName());
            return;
        }
        bytes += cp1252.encode(line) + '\n';
    }
    if (WholeFiles::WriteWhole(path, bytes) != 0)
        WriteErrorBox(QFileInfo(path).fileName());
}

void UpdateList()
{
    MW& mw = MW::Instance();
    if (mw.LBStudentsChanged && !state().ListFile.isEmpty()) {
        // With one column only each row's name reaches the file; the empty initial value makes the
        // heading line empty.
        ListBoxText box{QString(), 1, {}};
        for (const QuimbalModule::PupilRow& row : QuimbalModule::state().LBStudents)
            box.rows.append({row.name, row.firstName});
        WriteListbox(box, state().ListFile);
    }
    mw.LBStudentsChanged = false;
}

} // namespace App

} // namespace exercise
