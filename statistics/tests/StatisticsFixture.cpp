/*
 * Sets up the statistics program for a test and makes the class lists and results files it reads.
 * The constructor clears the texts and starts the program through ProgramFixture. MakeClass builds
 * each pupil's series through MakeRecords, MakeSeries and MakeResults, then writes the list beside
 * those files. Open scripts the file and password dialogs, clicks Select list and waits for
 * FolderScan to finish. Rows and Unreadable then read the main window's results table and its
 * header.
 */
#include "statistics/tests/StatisticsFixture.h"

#include "core/ClassLib.h"
#include "core/CryptModule.h"
#include "core/FolderEntries.h"
#include "core/SabirBasic.h"
#include "statistics/FolderScan.h"
#include "statistics/MW.h"
#include "statistics/ResultsHeader.h"
#include "statistics/ResultsRows.h"
#include "statistics/Startup.h"
#include "statistics/TextFit.h"
#include "testsupport/PswAnswers.h"

#include <QFontMetrics>
#include <QTest>

namespace statistics {

StatisticsFixture::StatisticsFixture(int langage) : ProgramFixture(langage)
{
    // Nothing of the test program's texts stays: the program's own language
    // routine gives every text, as when it starts.
    SabirBasic::reset();
    Start(Startup::Program(), langage);
}

MW& StatisticsFixture::window() { return MW::Instance(); }

QString StatisticsFixture::MakeResults(const QString& folder, const QString& name, const ResultsFile::Series& series,
                                       const QString& password)
{
    QByteArray bytes;
    {
        // keep lives only inside this block, around KeyCiphers and Write; the block closes before
        // WriteFile puts the bytes on disk.
        CryptModule::KeySnapshot keep;
        if (!password.isEmpty())
            CryptModule::KeyCiphers(password);
        // The enciphered flag follows the password: an empty password writes a plain file.
        bytes = ResultsFile::Write(series, !password.isEmpty());
    }
    return WriteFile(FolderEntries::Path(folder, name), bytes);
}

ResultsFile::Series StatisticsFixture::MakeSeries(const QString& firstName, const QString& name,
                                                  const QDateTime& moment, const QString& level,
                                                  const QStringList& records)
{
    ResultsFile::Series series;
    series.identity = ResultsFile::IdentityLine(firstName, name, moment);
    series.difficulty = ResultsFile::DifficultyLine(QStringLiteral("Difficulty"), level);
    series.records = records;
    return series;
}

QStringList StatisticsFixture::MakeRecords(int count, const QList<int>& wrong, int secondsEach, int first)
{
    static const char* const kSymbols[] = {"+", "-", "x", "/"};
    QStringList records;
    double points = 0;
    for (int i = 0; i < count; ++i) {
        // kind cycles from first: with first 0, i 0 to 3 give +, -, x, /.
        const int kind = (first + i) % 4;
        const int a = 3 + (i * 7) % 9;
        const int b = 2 + (i * 5) % 7;
        // Subtractions and divisions have whole results.
        const int arg1 = kind == 0 || kind == 2 ? a : kind == 1 ? a + b : a * b;
        const int result = kind == 0 ? a + b : kind == 2 ? a * b : a;
        const bool right = !wrong.contains(i);
        // For wrong {1, 2, 5}: 1 and 5 sit at even places in wrong and get result + 1 as a wrong
        // answer. 2 sits at place 1 and is given up, with an empty answer.
        const bool givenUp = !right && wrong.indexOf(i) % 2 == 1;
        if (right)
            points += 1;
        const QString answer = right ? QString::number(result) : givenUp ? QString() : QString::number(result + 1);
        // The fields are: operands, symbol, result, answer, right flag, points so far, running
        // mark out of 20, cumulative time and tries. For count 10, wrong {3} and 9 s, record 3 has
        // 3 points, a mark of 3/4 × 20 = 15 and "36 (s)".
        records << QStringList{QString::number(arg1),
                               kSymbols[kind],
                               QString::number(b),
                               QString::number(result),
                               answer,
                               right ? "1" : "0",
                               ClassLib::FileNumber(points),
                               ClassLib::Format(points / (i + 1) * 20.0, "00.0"),
                               QString::number((i + 1) * secondsEach) + " (s)",
                               right ? "1" : "3"}
                       .join(';');
    }
    return records;
}

QString StatisticsFixture::MakeClass(const QString& password) const
{
    const QList<Pupil> pupils = {{"Martin", "Zoé"}, {"Dupont", "Anna"}, {"Bernard", "Marc"},
                                 {"Petit", "Léo"},  {"Durand", "Inès"}, {"Leroy-Moreau", "Jean-Baptiste"}};
    struct Made {
        int pupil;
        int day;
        int minute;
        const char* level;
        int count;
        QList<int> wrong;
        int seconds;
    };
    const Made made[] = {
        {0, 0, 0, "Beginner", 10, {}, 6},
        {1, 0, 12, "Beginner", 10, {3}, 9},
        {2, 0, 25, "Beginner", 10, {1, 2, 5}, 12},
        {3, 1, 3, "Standard", 5, {0, 1, 2, 3, 4}, 21},
        {4, 1, 20, "Standard", 5, {2}, 14},
        {5, 2, 40, "Standard", 20, {6, 11}, 11},
        {0, 7, 5, "Expert", 10, {3, 7}, 25},
        {1, 7, 18, "Standard", 10, {}, 8},
        {2, 8, 2, "Standard", 20, {0, 4, 9, 13}, 17},
        {3, 8, 30, "Beginner", 10, {6}, 10},
        {4, 9, 11, "Expert", 5, {1, 3}, 33},
        {5, 13, 45, "Expert", 20, {2, 3, 4, 10, 15, 19}, 19},
    };
    const QString folder = ListFolder();
    const QDateTime start(QDate(2009, 5, 4), QTime(9, 10, 7));
    for (const Made& m : made) {
        const Pupil& p = pupils[m.pupil];
        // Each day also adds an hour. Day 7, minute 5 gives 2009-05-11 at 16:15:07.
        const QDateTime moment = start.addDays(m.day).addSecs(m.minute * 60 + m.day * 3600);
        const QString name = ResultsFile::FileName(p.name.left(2) + p.firstName.left(2),
                                                   ResultsFile::TimeStamp(moment));
        MakeResults(folder, name,
                    MakeSeries(p.firstName, p.name, moment, m.level,
                               MakeRecords(m.count, m.wrong, m.seconds, m.day + m.minute)),
                    password);
    }
    // The list goes in the same folder as the results files, under the same password.
    return MakeList(folder + "/CM1 A.orv", pupils, password);
}

void StatisticsFixture::Open(const QString& path, const QStringList& passwords)
{
    // The answers are queued before the click, so they are waiting when the click's dialogs ask.
    files.answers << path;
    for (const QString& password : passwords)
        dialogs.actions << PswAnswers::Type(password);
    window().PBSelectList->click();
    WaitForFolder();
}

bool StatisticsFixture::WaitForFolder()
{
    // qWaitFor keeps processing events while it polls. It returns false if the scan is still
    // running after 60 s.
    return QTest::qWaitFor([] { return !FolderScan::Running(); }, 60000);
}

QList<QStringList> StatisticsFixture::Rows() const
{
    const QAbstractItemModel* table = MW::Instance().LBResults->model();
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        // Only the first kVisibleCells columns are read; any later columns are left out.
        for (int c = 0; c < ResultsRows::kVisibleCells; ++c)
            cells << table->index(r, c).data().toString();
        rows << cells;
    }
    return rows;
}

QStringList StatisticsFixture::Unreadable() const
{
    MW& w = MW::Instance();
    auto* header = static_cast<ResultsHeader*>(w.LBResults->horizontalHeader());
    const QAbstractItemModel* table = w.LBResults->model();
    // The user's sort indicator is saved here and put back at the end, because the loop moves it.
    const int sorted = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    QStringList unreadable;
    for (int c = 0; c < ResultsRows::kVisibleCells; ++c) {
        const QString heading = table->headerData(c, Qt::Horizontal).toString();
        // Each heading is measured with its own column marked as sorted, the state in which that
        // heading has to fit.
        header->setSortIndicator(c, Qt::AscendingOrder);
        const QRect place = header->HeadingRect(c);
        const QFont font = header->HeadingFont(c);
        // A heading is unreadable if it does not fit the width in kLines lines, needs more height
        // than it has, or uses a font below kSmallest.
        if (!TextFit::Fits(heading, font, place.width(), ResultsHeader::kLines)
            || TextFit::Height(font, ResultsHeader::kLines) > place.height() || font.pixelSize() < TextFit::kSmallest)
            unreadable << heading;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QModelIndex cell = table->index(r, c);
            const QVariant own = cell.data(Qt::FontRole);
            // A cell's own FontRole font wins; otherwise the table's font applies.
            const QFont cellFont = own.isValid() ? own.value<QFont>() : w.LBResults->font();
            const QString text = cell.data().toString();
            if (QFontMetrics(cellFont).horizontalAdvance(text) > w.CellTextWidth(c)
                || cellFont.pixelSize() < TextFit::kSmallest)
                unreadable << text;
        }
    }
    header->setSortIndicator(sorted, order);
    return unreadable;
}

} // namespace statistics
