// The one window of a class and what is set on it before it is made: nothing
// makes it, it gets the latest call of each key in the order the keys came,
// a window already there takes a call at once, and a window let go forgets
// what waited for it.
#include "testsupport/TestSupport.h"
#include "widgets/OneWindow.h"

#include <QTest>
#include <QWidget>

namespace {

// A window that counts how often it was made and records what was set on it.
class Window : public QWidget, public OneWindow<Window> {
    friend class OneWindow<Window>;

public:
    static inline int made = 0;
    QStringList got;

private:
    Window() { ++made; }
};

const char kTitle = 0, kCaption = 0;

void setTitle(const QString& text)
{
    Window::Set(&kTitle, [text](Window& w) { w.got << QStringLiteral("title ") + text; });
}

void setCaption(const QString& text)
{
    Window::Set(&kCaption, [text](Window& w) { w.got << QStringLiteral("caption ") + text; });
}

} // namespace

class TestOneWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetAll();
        Window::made = 0;
    }
    void cleanup() { ResetAll(); }

    void waitsForTheWindow_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("got");
        QTest::newRow("one call") << QStringList{"t:Tools"} << QStringList{"title Tools"};
        QTest::newRow("latest of a key") << QStringList{"t:Tools", "t:Outils"} << QStringList{"title Outils"};
        QTest::newRow("keys in their first order") << QStringList{"c:OK", "t:Tools", "c:Annuler", "t:Outils"}
                                                   << QStringList{"caption Annuler", "title Outils"};
    }
    void waitsForTheWindow()
    {
        QFETCH(QStringList, calls);
        QFETCH(QStringList, got);
        for (const QString& call : calls)
            (call.startsWith(QLatin1Char('t')) ? setTitle : setCaption)(call.mid(2));
        QVERIFY(!Window::Existing());
        QCOMPARE(Window::made, 0);
        QCOMPARE(Window::Instance().got, got);
        QCOMPARE(Window::made, 1);
    }

    void aWindowThereTakesItAtOnce()
    {
        Window& w = Window::Instance();
        setTitle(QStringLiteral("Tools"));
        setTitle(QStringLiteral("Outils"));
        QCOMPARE(w.got, (QStringList{"title Tools", "title Outils"}));
    }

    void aWindowLetGoForgetsWhatWaited()
    {
        setTitle(QStringLiteral("Tools"));
        ResetAll();
        QVERIFY(Window::Instance().got.isEmpty());
    }
};

QTEST_MAIN(TestOneWindow)
#include "tst_onewindow.moc"
