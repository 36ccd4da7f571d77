/*
 * Builds, sets and checks the settings shared by every program's preferences file, using QTest
 * macros. A failed QCOMPARE or QVERIFY2 returns only from the helper it is in, so the calling test
 * keeps running unless it checks QTest::currentTestFailed. The line helpers work on indices into a
 * flat list of lines.
 */
#include "testsupport/PreferenceChecks.h"

#include "core/AutoLangModule.h"
#include "core/OpenRecentModule_200.h"
#include "core/SabirBasic.h"
#include "services/ShellState.h"
#include "services/SparkleModule.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

QString PreferencesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("Koravendel");
}

QStringList PreferenceLines(qint32 version, int n, const QStringList& own, const QStringList& changes)
{
    QStringList lines{"PrefsVersion",
                      QString::number(version),
                      "Ref Length",
                      "135.00000",
                      "Units",
                      "0",
                      "Langage",
                      "2",
                      "Orientation",
                      "1",
                      "Old MW position",
                      "144",
                      "290",
                      "NbrRecents",
                      QString::number(n)};
    // The first fifteen lines take indices 0 to 14. With n = 2, indices 15 and 16 hold CM0 and
    // CM1, -1 is at 17, and own begins at 21.
    for (int i = 0; i < n; ++i)
        lines << QString("/home/t/Documents/QuimbalestradonData/CM%1.orv").arg(i);
    lines << "-1"
          << "CheckAtStart"
          << "false"
          << "0" << own;
    // Changes are applied after own is appended, so own lines can be changed too: {"1", "3"} sets
    // the version line to 3. A trailing unpaired entry is ignored.
    for (int i = 0; i + 1 < changes.size(); i += 2)
        lines[changes[i].toInt()] = changes[i + 1];
    return lines;
}

void SetSharedSettings(ShellState& app)
{
    app.Longueur = 142.5;
    app.Unit = 1;
    SabirBasic::state().Langage = 2;
    app.Orientation = 2;
    OpenRecentModule_200::AddRecent("/home/t/Listes/CM1 été.orv");
    OpenRecentModule_200::AddRecent("/home/t/Listes/CE2.orv");
    SparkleModule::state().CheckAtStart = true;
    AutoLangModule::state().Automatic = false;
}

void CheckSharedSettings(const ShellState& app, qint32 left)
{
    QCOMPARE(app.Longueur, 142.5);
    // SetSharedSettings never sets Scale, so reading must derive it from Longueur: 142.5 / 500 =
    // 0.285.
    QCOMPARE(app.Scale, 142.5 / 500);
    QCOMPARE(app.Unit, 1);
    QCOMPARE(SabirBasic::state().Langage, 2);
    QCOMPARE(app.Orientation, 2);
    QCOMPARE(SabirBasic::state().MWTop, 100);
    QCOMPARE(SabirBasic::state().MWLeft, left);
    QCOMPARE(OpenRecentModule_200::state().FilePathName,
             QStringList({"/home/t/Listes/CM1 été.orv", "/home/t/Listes/CE2.orv"}));
    QVERIFY(SparkleModule::state().CheckAtStart);
    QVERIFY(!AutoLangModule::state().Automatic);
}

void ReadBack(const QStringList& written, const std::function<qsizetype(const QStringList&)>& readLines,
              const std::function<QStringList()>& writeLines)
{
    // These extra lines give a reader that reads too far something to take, so the second check
    // can report the overrun.
    const QStringList following{"NotWritten", "1", "NotWritten", "1"};
    const qsizetype taken = readLines(written + following);
    const qsizetype count = written.size();
    QVERIFY2(taken >= count, qPrintable(QString("lines %1 to %2 are written but not read: \"%3\"")
                                            .arg(taken + 1)
                                            .arg(count)
                                            .arg(written.mid(taken).join("\", \""))));
    // written.mid(count - 2) shows the last two lines written, where reading ran past.
    QVERIFY2(taken <= count, qPrintable(QString("%1 lines are read past the %2 written, which end with \"%3\"")
                                            .arg(taken - count)
                                            .arg(count)
                                            .arg(written.mid(count - 2).join("\", \""))));
    const QStringList again = writeLines();
    for (qsizetype i = 0; i < qMax(count, again.size()); ++i)
        QVERIFY2(again.value(i) == written.value(i),
                 qPrintable(QString("line %1 is written back as \"%2\", not \"%3\", after \"%4\"")
                                .arg(i + 1)
                                .arg(again.value(i, "<none>"), written.value(i, "<none>"), written.value(i - 1))));
}

void CheckUnreadablePreferences(const ShellState& app, const MessageBoxes::Script& boxes, const QString& fileName,
                                void (*read)())
{
    // The file is removed first because mkpath would not replace it. A folder at that path then
    // makes both reading and writing it as a file fail.
    QFile::remove(app.PrefFile);
    QDir().mkpath(app.PrefFile);
    read();
    // Two boxes are expected: the read warning, then the report of the failed write, which begins
    // with the file name.
    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(boxes.shown[0].text, fileName + ". Read error.");
    QCOMPARE(boxes.shown[0].title, QString("Warning !"));
    QCOMPARE(boxes.shown[0].flags, MessageBoxes::kCautionOk);
    QVERIFY(boxes.shown[1].text.startsWith(fileName + ": "));
    QVERIFY(!Shell::WritePreferences(app));
}
