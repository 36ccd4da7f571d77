// The statistics program's side of the road of a series: the lists and the
// results files that the exercise program left in $SUITE_HANDOFF, opened as
// the teacher opens them, show every series with its pupil, level, mark,
// operations, weak points, time and date; those written under the list's
// earlier password once the teacher types it where they are told.
#include "statistics/MW.h"
#include "statistics/WReview.h"
#include "statistics/tests/StatisticsFixture.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>

using namespace statistics;

class StatisticsReads : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("weakNone");
        // The password the results files were written under, typed when they are told.
        QTest::addColumn<QString>("earlierPassword");
        QTest::newRow("private list, English") << "Private" << QString::fromUtf8("Ciel d'été") << "none" << QString();
        QTest::newRow("public list, French") << "Public" << QString() << "" << QString();
        QTest::newRow("password changed during a series") << "Changed"
                                                          << "Soleil"
                                                          << "none" << QString::fromUtf8("Ciel d'été");
    }
    void read()
    {
        QFETCH(QString, folder);
        QFETCH(QString, listPassword);
        QFETCH(QString, weakNone);
        QFETCH(QString, earlierPassword);
        const QString list = QDir(qEnvironmentVariable("SUITE_HANDOFF")).filePath(folder + "/CM1 A.orv");
        QVERIFY(QFileInfo::exists(list));
        // The teacher reads the results in English, whatever language the pupils worked in.
        StatisticsFixture fx(0);
        QStringList passwords;
        if (!listPassword.isEmpty())
            passwords << listPassword;
        if (!earlierPassword.isEmpty()) {
            fx.boxes.answers << MessageBoxes::YesPressed;
            passwords << earlierPassword;
        }
        fx.Open(list, passwords);
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(fx.boxes.dialogs.size(), earlierPassword.isEmpty() ? 0 : 1);
        if (!earlierPassword.isEmpty())
            QVERIFY(fx.boxes.dialogs[0].message.endsWith("Files passed over: 4"));
        MW& w = fx.window();
        w.LBResults->sortByColumn(ResultsRows::Date, Qt::AscendingOrder);
        QCOMPARE(
            fx.Rows(),
            QList<QStringList>({
                {"07/05/09 at 09:05:30", "Martin", QString::fromUtf8("Zoé"), "Expert", "20.0", "3", weakNone, "15.00"},
                {"07/05/09 at 09:12:04", "Dupont", "Anna", "Beginner", "13.3", "3", "-", "15.00"},
                {"08/05/09 at 14:00:59", "Petit", QString::fromUtf8("Léo"), "Standard", "20.0", "3", weakNone, "15.00"},
                {"14/05/09 at 10:30:00", "Martin", QString::fromUtf8("Zoé"), "Beginner", "13.3", "3", "-", "15.00"},
            }));
        // The review of Anna's series: her given-up subtraction, last.
        QMouseEvent press(QEvent::MouseButtonPress,
                          w.LBResults->visualRect(w.LBResults->model()->index(1, ResultsRows::Name)).center(),
                          QPointF(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.LBResults->viewport(), &press);
        QString last;
        fx.dialogs.actions << [&last](QDialog& d) {
            WReview& r = static_cast<WReview&>(d);
            r.PBNext->click();
            r.PBNext->click();
            last = r.STQuestion->text() + " " + r.STAnswer->text();
        };
        w.PBExamine->click();
        QCOMPARE(last, QString("9-4 = ?    Bad  (13.3)"));
    }
};

QTEST_MAIN(StatisticsReads)
#include "StatisticsReads.moc"
