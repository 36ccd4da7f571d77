// The statistics program's pictures: each accessor renders its picture once
// and gives the same pixmap for the rest of the run, every picture compiled
// in has its accessor and none is missing, each is drawn whole, and the
// splash backdrop is dark enough under the splash window's white texts.
#include "services/ServicePictures.h"
#include "services/SplashScreen.h"
#include "statistics/Pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QtMath>

using namespace statistics;

namespace {

struct Accessor {
    const char* name;
    QPixmap (*picture)();
    QSize size;
};

const Accessor kAccessors[] = {
    {"ADog", &Pictures::ADog, {1000, 600}},
    {"Icon128", &Pictures::Icon128, {128, 128}},
    {"IconeHelp24x24", &Pictures::IconeHelp24x24, {24, 24}},
    {"Quimbalestradon32x32", &Pictures::Quimbalestradon32x32, {32, 32}},
};

// Relative luminance of an sRGB colour (0 black, 1 white).
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The share of the pixels of area on which white text has a contrast of at least 4.5 to 1.
double readableShare(const QImage& image, const QRect& area)
{
    int readable = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            readable += 1.05 / (luminance(image.pixel(x, y)) + 0.05) >= 4.5;
    return double(readable) / (area.width() * area.height());
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void keptForTheRun_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kAccessors)); ++i)
            QTest::newRow(kAccessors[i].name) << i;
    }
    void keptForTheRun()
    {
        QFETCH(int, index);
        const Accessor& a = kAccessors[index];
        const QPixmap first = a.picture();
        QVERIFY(!first.isNull());
        QCOMPARE(first.deviceIndependentSize().toSize(), a.size);
        QCOMPARE(a.picture().cacheKey(), first.cacheKey());
        QVERIFY(!Pictures::Path(a.name).isEmpty());
    }

    // The pictures compiled in are exactly those the accessors give, and the
    // tool palette's button that the shared windows take by its path.
    void everyPictureHasItsAccessor()
    {
        QVERIFY(Pictures::Path("NoSuchPicture").isEmpty());
        QStringList compiled = QDir(":/statistics").entryList(QDir::Files, QDir::Name);
        QStringList named;
        for (const Accessor& a : kAccessors)
            named << QString::fromLatin1(a.name) + ".svg";
        named << "FileNew32x32.svg";
        named.sort();
        QCOMPARE(compiled, named);
    }

    // Every picture compiled in is drawn whole: the renderer understands
    // every element of it.
    void everyElementUnderstood_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& name : QDir(":/statistics").entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << ":/statistics/" + name;
    }
    void everyElementUnderstood()
    {
        QFETCH(QString, path);
        QTest::failOnWarning(QRegularExpression(".*"));
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        renderer.render(&painter);
    }

    // The backdrop as the splash window shows it: the welcome line and the
    // hint are white, so the picture under them must be dark nearly
    // everywhere (a few stars may shine through).
    void backdropUnderWhiteText()
    {
        QWidget splash;
        Ui::SplashScreen form;
        form.setupUi(&splash);
        ServicePictures::SetBgkPicture(Pictures::ADog(), splash);
        form.STSplash->clear();
        form.STInfos->clear();
        form.ImageWell1->clear();
        const QImage shown = splash.grab().toImage().scaled(splash.size());
        QCOMPARE(shown.size(), QSize(500, 162));
        QVERIFY2(readableShare(shown, form.STSplash->geometry()) > 0.97, "welcome line");
        QVERIFY2(readableShare(shown, form.STInfos->geometry()) > 0.97, "hint");
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
