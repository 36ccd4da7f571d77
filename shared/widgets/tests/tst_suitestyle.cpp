// The programs' style: a toolbar made under it loads no image format plugin
// (its extension picture is read only when drawn), and every picture it gives
// draws as the desktop's style draws it.
#include "widgets/SuiteStyle.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Whether the process has mapped any image format plugin.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QImage drawn(const QIcon& icon, int size)
{
    return icon.pixmap(size).toImage();
}

} // namespace

class TestSuiteStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SuiteStyle::Install(); }

    // First, while nothing else in the process has read a picture.
    void aToolbarLoadsNoImagePlugin()
    {
        QVERIFY(!imagePluginLoaded());
        QMainWindow window;
        auto* bar = new QToolBar(&window);
        window.addToolBar(bar);
        bar->addAction(QStringLiteral("One"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!imagePluginLoaded());

        // Run out of room: the extension button shows its picture.
        for (int i = 0; i < 20; ++i)
            bar->addAction(QStringLiteral("Action %1").arg(i));
        window.resize(120, 80);
        QTRY_VERIFY(bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))->isVisible());
        const QIcon shown = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))->icon();
        QVERIFY(!shown.isNull());
        QVERIFY(!drawn(shown, 16).isNull());
    }

    // A second start-up in the same process keeps the style it has.
    void installedOnce()
    {
        const QStyle* installed = QApplication::style();
        SuiteStyle::Install();
        QCOMPARE(QApplication::style(), installed);
    }

    void picturesAsTheDesktopDraws_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("open folder") << int(QStyle::SP_DirOpenIcon);
    }
    void picturesAsTheDesktopDraws()
    {
        QFETCH(int, which);
        const auto pixmap = QStyle::StandardPixmap(which);
        const auto* suite = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(suite);
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(suite->baseStyle()->name()));
        QVERIFY(desktop);
        const QIcon ours = QApplication::style()->standardIcon(pixmap);
        const QIcon theirs = desktop->standardIcon(pixmap);
        QCOMPARE(ours.isNull(), theirs.isNull());
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
        for (int size : {8, 16, 32})
            QCOMPARE(drawn(ours, size), drawn(theirs, size));
    }
};

QTEST_MAIN(TestSuiteStyle)
#include "tst_suitestyle.moc"
