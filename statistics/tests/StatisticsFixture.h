#pragma once
// The statistics program in its start-up state, for one test: its module
// installed, its texts in a language, the main window made, message boxes
// and dialogs scripted, and Documents in a private folder (ProgramFixture).
// Results files are made by the library's writer. Everything is reset again
// when the test ends.
#include "core/ResultsFile.h"
#include "testsupport/ProgramFixture.h"
#include "testsupport/TestLists.h"

#include <QDateTime>
#include <QStringList>

namespace statistics {

class MW;

class StatisticsFixture : public ProgramFixture {
public:
    explicit StatisticsFixture(int langage = 0);

    MW& window();

    // A results file named name in folder: plain, or enciphered under password.
    static QString MakeResults(const QString& folder, const QString& name, const ResultsFile::Series& series,
                               const QString& password = QString());
    // A series of pupil firstName name at moment, at level (as the difficulty
    // line holds it), with records.
    static ResultsFile::Series MakeSeries(const QString& firstName, const QString& name, const QDateTime& moment,
                                          const QString& level, const QStringList& records);
    // The operation records of a series of count operations as the exercise
    // program writes them: the four kinds in turn from kind first (+, -, x,
    // /), secondsEach seconds each; the operations at the places in wrong
    // (from 0) answered wrong after three tries, every second one of them
    // given up, the others right at once.
    static QStringList MakeRecords(int count, const QList<int>& wrong, int secondsEach, int first = 0);
    // A real class: a private list of six pupils under password in
    // ListFolder(), and a dozen results files of theirs enciphered under it,
    // over two weeks, at the three levels, with marks from 0 to 20 and weak
    // points of every kind. The list's path.
    QString MakeClass(const QString& password) const;

    // Opens the class list at path as the teacher does (Select list, the open
    // dialog), answering the password dialog with passwords, and waits until
    // its folder is read.
    void Open(const QString& path, const QStringList& passwords = {});
    // Waits until the folder being read is read whole.
    static bool WaitForFolder();
    // The visible cells of the table's rows, as shown.
    QList<QStringList> Rows() const;
    // The headings and cells of the table that do not read whole in their
    // columns or read smaller than TextFit::kSmallest; a heading as it reads
    // with its column sorted by.
    QStringList Unreadable() const;
};

} // namespace statistics
