// SVG pictures are drawn as the SVG renderer draws them, pixel for pixel and
// at their ratio, text included, and kept; what cannot be drawn is null.
#include "widgets/SvgPictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Its width and height give 32 by 24 pixels at scale 1, while its viewBox is twice as large, so
// every drawing maps 64 by 48 user units onto the image; a scale of 2 gives 64 by 48 pixels.
const char kShapes[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="24" viewBox="0 0 64 48">
<rect x="4" y="4" width="40" height="30" fill="#3080c0" stroke="#000" stroke-width="3"/>
<circle cx="44" cy="30" r="14" fill="#e0a020" opacity="0.7"/></svg>)";
// With no viewBox, its default size is its width and height: 40 by 20, or 80 by 40 at scale 2.
const char kText[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<text x="2" y="15" font-family="sans-serif" font-size="12" fill="#c02020">Go!</text></svg>)";
// It ends in the middle of an element, so the renderer cannot read it and both broken rows expect
// a null image.
const char kBroken[] = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";

// The drawing made directly with the renderer, as the reference.
QImage reference(const QString& file, QSize size, qreal scale)
{
    QSvgRenderer svg(file);
    // An empty size falls back to the renderer's default size, then scale multiplies it: QSize(20,
    // 10) at 2 gives a 40 by 20 image.
    QImage image((size.isEmpty() ? svg.defaultSize() : size) * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not set, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // With no bounds given, the drawing fills the whole image.
    svg.render(&painter);
    return image;
}

} // namespace

// m_dir's files last as long as the test object; each row writes to a file named by its data tag.
class TestSvgPictures : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const char* name, const QByteArray& svg)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile file(path);
        // A short write would make every later comparison meaningless, so the run stops.
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
            qFatal("cannot write %s", name);
        return path;
    }

private slots:
    void drawnAsTheRendererDraws_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("shapes at their size") << QByteArray(kShapes) << QSize() << 1.0;
        QTest::newRow("shapes at twice the pixels") << QByteArray(kShapes) << QSize() << 2.0;
        QTest::newRow("shapes at a size of their own") << QByteArray(kShapes) << QSize(20, 10) << 2.0;
        QTest::newRow("text") << QByteArray(kText) << QSize() << 2.0;
        QTest::newRow("broken") << QByteArray(kBroken) << QSize() << 1.0;
        QTest::newRow("broken at a size") << QByteArray(kBroken) << QSize(8, 8) << 1.0;
    }
    void drawnAsTheRendererDraws()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        // The data tag names the file, so each row reads its own file.
        const SvgPictures::Drawing d{write(QTest::currentDataTag(), svg), size, scale};
        const QImage image = SvgPictures::Draw(d);
        if (svg == kBroken) {
            QVERIFY(image.isNull());
            return;
        }
        // The reference has no ratio of its own; it is given the same one before the pixels are
        // compared.
        QCOMPARE(image.devicePixelRatio(), scale);
        QImage expected = reference(d.resource, size, scale);
        expected.setDevicePixelRatio(scale);
        QVERIFY(image == expected);
        // Kept: asked again, the same image.
        QCOMPARE(SvgPictures::Draw(d).cacheKey(), image.cacheKey());
    }

    // At the screen's scale: 1 here, where a point is a pixel.
    void renderIsAtTheScreensScale()
    {
        QCOMPARE(SvgPictures::Scale(), 1.0);
        const QString shapes = write("render.svg", kShapes);
        const QPixmap pixmap = SvgPictures::Render(shapes);
        // Without a size, the pixels come from the file's width and height, not from its viewBox.
        QCOMPARE(pixmap.size(), QSize(32, 24));
        QCOMPARE(pixmap.devicePixelRatio(), 1.0);
        QCOMPARE(pixmap.toImage(), reference(shapes, QSize(), 1));
        // A size given is the size in pixels, even at a ratio other than the picture's.
        QCOMPARE(SvgPictures::Render(shapes, QSize(10, 10)).size(), QSize(10, 10));
        QCOMPARE(SvgPictures::Render(shapes).cacheKey(), pixmap.cacheKey());
    }
};

QTEST_MAIN(TestSvgPictures)
#include "tst_svgpictures.moc"
