#pragma once
// The pupil list text file: a list box written as semicolon-separated text
// in code page 1252, its heading line first, then one line per row. No menu
// item, button or timer calls it, and nothing names its file: it stays
// because it is part of what the program's application object can do, kept
// complete and tested, for whatever later offers the pupils' table to a
// spreadsheet.
#include <QList>
#include <QString>
#include <QStringList>

namespace exercise {

namespace App {

// What a list box gives the text file: its initial value (the column
// headings joined by tabs), its column count and the texts of its rows.
struct ListBoxText {
    QString initialValue;
    qint32 columns = 0;
    QList<QStringList> rows;
};

// The lines of the file: the headings, then each row's first columns cells.
QStringList ListLines(const ListBoxText& box);
// Writes the list box to the file at path in one step. A character code page
// 1252 lacks, or a file that cannot be written, is reported with the
// write-error box and nothing is written.
void WriteListbox(const ListBoxText& box, const QString& path);
// Writes the pupil table (its one shown column: the names) to ListFile when
// it changed since it was last written; the change flag is cleared in any case.
void UpdateList();

} // namespace App

} // namespace exercise
