#include "StatisticsFixture.h"

#include "CryptModule.h"
#include "FolderScan.h"
#include "MW.h"
#include "PswAnswers.h"
#include "ProgramModule.h"
#include "ResultsRows.h"
#include "SplashScreen.h"
#include "Startup.h"

#include <QDir>
#include <QTest>

StatisticsFixture::StatisticsFixture(int langage) : LibraryFixture(langage), m_previous(InstalledProgram())
{
    Startup::ProcessStart();
    Startup::Event_Open();
    // The splash window sent away, its box about the update framework (not
    // beside the tests) forgotten.
    SplashScreen::Instance().TimerSplash.stop();
    SplashScreen::Instance().hide();
    boxes.shown.clear();
    ApplyLangage(langage);
}

StatisticsFixture::~StatisticsFixture()
{
    ResetAll();
    InstallProgram(m_previous);
}

MW& StatisticsFixture::window()
{
    return MW::Instance();
}

QString StatisticsFixture::ListFolder() const
{
    return QDir(home.Documents()).filePath("QuimbalestradonData/School/(2008-2009)/Grade4/Room2");
}

QString StatisticsFixture::MakeResults(const QString& folder, const QString& name, const ResultsFile::Series& series,
                                       const QString& password)
{
    QByteArray bytes;
    {
        CryptModule::KeySnapshot keep;
        if (!password.isEmpty())
            CryptModule::KeyCiphers(password);
        bytes = ResultsFile::Write(series, !password.isEmpty());
    }
    return WriteFile(QDir(folder).filePath(name), bytes);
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

void StatisticsFixture::Open(const QString& path, const QStringList& passwords)
{
    files.answers << path;
    for (const QString& password : passwords)
        dialogs.actions << PswAnswers::Type(password);
    window().PBSelectList->click();
    WaitForFolder();
}

bool StatisticsFixture::WaitForFolder()
{
    return QTest::qWaitFor([] { return !FolderScan::Running(); }, 10000);
}

QList<QStringList> StatisticsFixture::Rows() const
{
    const QAbstractItemModel* table = MW::Instance().LBResults->model();
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < ResultsRows::kVisibleCells; ++c)
            cells << table->index(r, c).data().toString();
        rows << cells;
    }
    return rows;
}
