#pragma once
// The results of the open class list: each results file of its folder read
// into a row of the results table, with its series text for the review.
// The rows themselves are the table's (ResultsModel), held there once.
#include "core/ModuleState.h"
#include "statistics/ResultsRows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace statistics {

namespace Results {

struct State {
    // Element k: the series text of the row whose series index is k, in
    // UTF-8 (a folder holds thousands: half the memory of UTF-16).
    QList<QByteArray> Exercice;
    // The number of rows read when the folder was read whole.
    qint32 NbrExercices = 0;
    // The count of operations of the last file read.
    qint32 NbrOps = 0;
    // The platform number of the last results file header read.
    qint32 ComputerSourceID = 0;
    // The enciphered files of this reading passed over as another list's
    // (their native paths): files of another password, an earlier one of
    // this list perhaps.
    QList<QByteArray> Mixed;
    // The number of those read again under a password typed for them; 0
    // when none were.
    qsizetype NbrRetried = 0;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// Forgets the rows and series of the list read before.
void Clear();
// The open list's password in clear, or "" for a public list.
QString ListPassword();
// Makes the bytes of the results file at path (read by
// FolderEntries::ReadRegular: empty for an entry that is no regular file, a
// FIFO, socket, device or folder, or that could not be read), read under
// password (ListPassword), into a new row, stored with its series; the row,
// or nothing for a file refused or unreadable. A file of a wrong format is
// told in a message box; an enciphered file of another password is kept in
// Mixed.
std::optional<ResultsRows::Row> ReadExercises(const QByteArray& path, const QByteArray& bytes, const QString& password);
// Once the folder is read: the box that tells the files of another password
// passed over and their number (nothing when there were none), and offers
// to type the password they were written under (a series written while the
// list's password changed keeps the one it began with): the password typed,
// under which the caller reads them again; nothing when the user leaves
// them. Beside a private list the box is plain (no icon, no title), beside
// a public one a caution titled as an error; when the password typed last
// opened none of them, it says so.
std::optional<QString> TellMixed();
// The table in reading order again, as it was read.
void RestoreList();

} // namespace Results

} // namespace statistics
