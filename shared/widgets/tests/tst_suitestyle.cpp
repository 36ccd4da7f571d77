// The programs' style looks as the desktop's: windows under it show the same
// colours, fonts, sizes and pixels as under the desktop's own style, a
// toolbar out of room shows its extension button with the desktop's picture,
// and every picture it gives draws as the desktop's style draws it.
#include "widgets/SuiteStyle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

QImage drawn(const QIcon& icon, int size)
{
    return icon.pixmap(size).toImage();
}

// The desktop's own style, the one the programs' style draws with.
std::unique_ptr<QStyle> desktopStyle()
{
    const auto* suite = qobject_cast<QProxyStyle*>(QApplication::style());
    return std::unique_ptr<QStyle>(suite ? QStyleFactory::create(suite->baseStyle()->name()) : nullptr);
}

// A window of the controls the programs show, with a toolbar of more
// actions than it has room for; with style, every widget of it drawn by that
// style instead of the application's.
std::unique_ptr<QMainWindow> makeWindow(QStyle* style = nullptr)
{
    auto window = std::make_unique<QMainWindow>();
    auto* bar = new QToolBar(window.get());
    window->addToolBar(bar);
    for (int i = 0; i < 20; ++i)
        bar->addAction(QStringLiteral("Action %1").arg(i));
    auto* central = new QWidget(window.get());
    auto* layout = new QVBoxLayout(central);
    const QList<QWidget*> controls{new QLabel(QStringLiteral("Class list"), central),
                                   new QLineEdit(QStringLiteral("Dupont"), central),
                                   new QCheckBox(QStringLiteral("Crypted list"), central), new QComboBox(central),
                                   new QPushButton(QStringLiteral("Ok"), central)};
    static_cast<QComboBox*>(controls[3])->addItems({QStringLiteral("English"), QStringLiteral("Français")});
    for (QWidget* control : controls) {
        control->setObjectName(control->metaObject()->className());
        layout->addWidget(control);
    }
    window->setCentralWidget(central);
    if (style) {
        window->setStyle(style);
        for (QWidget* widget : window->findChildren<QWidget*>())
            widget->setStyle(style);
        // The extension button takes its picture when the toolbar turns.
        bar->setOrientation(Qt::Vertical);
        bar->setOrientation(Qt::Horizontal);
    }
    window->resize(160, 240);
    return window;
}

// The buttons of bar that stand for none of its actions: its extension.
QList<QToolButton*> extensionButtons(QToolBar& bar)
{
    QList<QToolButton*> found;
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
        const QList<QAction*> actions = bar.actions();
        if (std::none_of(actions.begin(), actions.end(), [&](QAction* a) { return bar.widgetForAction(a) == button; }))
            found << button;
    }
    return found;
}

} // namespace

class TestSuiteStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SuiteStyle::Install(); }

    // A second start-up in the same process keeps the style it has.
    void installedOnce()
    {
        const QStyle* installed = QApplication::style();
        SuiteStyle::Install();
        QCOMPARE(QApplication::style(), installed);
    }

    // Out of room, the toolbar leaves actions out and shows one more button,
    // whose picture is the desktop's.
    void toolbarOutOfRoomShowsItsExtension()
    {
        QMainWindow window;
        auto* bar = new QToolBar(&window);
        window.addToolBar(bar);
        bar->addAction(QStringLiteral("One"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto visible = [&] {
            QList<QToolButton*> shown;
            for (QToolButton* button : extensionButtons(*bar))
                if (button->isVisible())
                    shown << button;
            return shown;
        };
        QVERIFY(visible().isEmpty());

        for (int i = 0; i < 20; ++i)
            bar->addAction(QStringLiteral("Action %1").arg(i));
        window.resize(120, 80);
        QTRY_COMPARE(visible().size(), 1);
        QToolButton* extension = visible().first();
        QVERIFY(!bar->widgetForAction(bar->actions().last())->isVisible());
        const std::unique_ptr<QStyle> desktop = desktopStyle();
        QVERIFY(desktop);
        const QIcon theirs = desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!extension->icon().isNull());
        QCOMPARE(drawn(extension->icon(), 16), drawn(theirs, 16));
    }

    // The same window, under the programs' style and under the desktop's,
    // each shown as the active window: the same palette, fonts, sizes and
    // pixels, the toolbar's extension included.
    void windowsLookAsUnderTheDesktopStyle()
    {
        const std::unique_ptr<QStyle> desktop = desktopStyle();
        QVERIFY(desktop);
        QCOMPARE(QApplication::style()->standardPalette(), desktop->standardPalette());
        struct Look {
            QList<QPalette> palettes;
            QList<QFont> fonts;
            QList<QSize> sizes;
            QList<QRect> places;
            QList<QImage> pictures;
        };
        const auto look = [](QMainWindow& window, Look& seen) {
            window.show();
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QToolBar& bar = *window.findChild<QToolBar*>();
            QTRY_VERIFY(!extensionButtons(bar).isEmpty() && extensionButtons(bar).first()->isVisible());
            QList<QWidget*> widgets{&window, &bar, extensionButtons(bar).first(),
                                    bar.widgetForAction(bar.actions().first())};
            for (const char* name : {"QLabel", "QLineEdit", "QCheckBox", "QComboBox", "QPushButton"})
                widgets << window.findChild<QWidget*>(name);
            for (QWidget* widget : widgets) {
                seen.palettes << widget->palette();
                seen.fonts << widget->font();
                seen.sizes << widget->sizeHint();
                seen.places << widget->geometry();
                seen.pictures << widget->grab().toImage();
            }
            window.hide();
        };
        Look ours, theirs;
        look(*makeWindow(), ours);
        look(*makeWindow(desktop.get()), theirs);
        QCOMPARE(ours.palettes, theirs.palettes);
        QCOMPARE(ours.fonts, theirs.fonts);
        QCOMPARE(ours.sizes, theirs.sizes);
        QCOMPARE(ours.places, theirs.places);
        QCOMPARE(ours.pictures, theirs.pictures);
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
        const std::unique_ptr<QStyle> desktop = desktopStyle();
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
