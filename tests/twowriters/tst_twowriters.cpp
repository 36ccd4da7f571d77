// The class-list program and the exercise program writing one class list
// file at once, each in its own process, as on a teacher's computer: the
// teacher's list saved again and again, a pupil added each time, while
// pupils store their passwords; the teacher's path to the list may go
// through links, the two may write with no pause at all, and something
// beside them may remove or replace, as fast as it can, the file an earlier
// build locked (".List1.orv.lock"). The loops write in turns by
// construction (TwoLoops.h). The class list lock keeps every write whole:
// every password stored and every pupil of a save done is in the file they
// leave, and the class-list program, which takes in the passwords added,
// never has to ask about the other's writes.
#include "tests/twowriters/TwoLoops.h"
#include "testsupport/LibraryFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// Removes, or replaces by a new file, the entry at path again and again
// until stopped, as a clean-up or a synchronised folder might; counts its
// rounds.
class Meddler {
public:
    Meddler(const QString& path, const QString& how) : m_path(QFile::encodeName(path))
    {
        if (how.isEmpty())
            return;
        const bool replace = how == "replaced";
        m_thread = std::thread([this, replace] {
            const QByteArray made = m_path + ".new";
            while (!m_stop) {
                const int fd = ::open((replace ? made : m_path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
                if (fd >= 0)
                    ::close(fd);
                if (replace)
                    ::rename(made.constData(), m_path.constData());
                else
                    ::unlink(m_path.constData());
                ++m_rounds;
            }
        });
    }
    ~Meddler() { Stop(); }
    // Stops it; how many times the entry was removed or replaced.
    long Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_rounds;
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop = false;
    long m_rounds = 0;
    std::thread m_thread;
};

} // namespace

class TestTwoWriters : public QObject {
    Q_OBJECT
private slots:
    // The teacher may reach the list through a link, or a chain of links,
    // while the pupils reach the file itself: one list all the same.
    void writesOfBothAreKept_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<QString>("meddling");
        QTest::newRow("public list") << QString() << "List1.orv" << 40 << QString();
        QTest::newRow("private list") << "alpha"
                                      << "List1.orv" << 40 << QString();
        QTest::newRow("public list, teacher through a link") << QString() << "Link.orv" << 40 << QString();
        QTest::newRow("private list, teacher through a chain of links") << "alpha"
                                                                        << "Chain.orv" << 40 << QString();
        QTest::newRow("public list, no pause, old lock removed meanwhile")
            << QString() << "List1.orv" << 0 << "removed";
        QTest::newRow("private list, no pause, old lock replaced meanwhile") << "alpha"
                                                                             << "Link.orv" << 0 << "replaced";
    }
    void writesOfBothAreKept()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, reached);
        QFETCH(int, pauseMs);
        QFETCH(QString, meddling);
        LibraryFixture fx;
        const QString path = TwoLoops::MakeList(fx.home.Documents() + "/List1.orv", listPassword);
        QVERIFY(QFile::link(path, fx.home.Documents() + "/Link.orv"));
        QVERIFY(QFile::link(fx.home.Documents() + "/Link.orv", fx.home.Documents() + "/Chain.orv"));

        Meddler meddler(fx.home.Documents() + "/.List1.orv.lock", meddling);
        TwoLoops::Figures figures;
        TwoLoops::Run({fx.home.Documents() + "/" + reached, path, path}, listPassword, pauseMs, figures);
        if (QTest::currentTestFailed())
            return;
        const long meddled = meddler.Stop();
        qInfo("%s; the old lock's name %s %ld times", qPrintable(figures.Summary()),
              qPrintable(meddling.isEmpty() ? "untouched" : meddling), meddled);

        TwoLoops::Check(figures);
        if (QTest::currentTestFailed())
            return;
        // The links stay links to the list.
        QCOMPARE(QFileInfo(fx.home.Documents() + "/Chain.orv").symLinkTarget(), fx.home.Documents() + "/Link.orv");
        QCOMPARE(QFileInfo(fx.home.Documents() + "/Link.orv").symLinkTarget(), path);
    }
};

QTEST_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
