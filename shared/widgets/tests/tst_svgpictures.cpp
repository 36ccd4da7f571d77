// SVG pictures drawn ahead on a thread of their own are the pictures drawn on
// the spot, pixel for pixel and at their ratio, text included; what cannot be
// drawn is null either way; a drawing not asked for ahead is drawn when asked.
#include "widgets/SvgPictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char kShapes[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="24" viewBox="0 0 64 48">
<rect x="4" y="4" width="40" height="30" fill="#3080c0" stroke="#000" stroke-width="3"/>
<circle cx="44" cy="30" r="14" fill="#e0a020" opacity="0.7"/></svg>)";
const char kText[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<text x="2" y="15" font-family="sans-serif" font-size="12" fill="#c02020">Go!</text></svg>)";
const char kBroken[] = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";

// The drawing made directly with the renderer, as the reference.
QImage reference(const QString& file, QSize size, qreal scale)
{
    QSvgRenderer svg(file);
    QImage image((size.isEmpty() ? svg.defaultSize() : size) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace

class TestSvgPictures : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const char* name, const char* svg)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) != qint64(qstrlen(svg)))
            qFatal("cannot write %s", name);
        return path;
    }

private slots:
    void aheadIsAsDrawnHere()
    {
        const QString shapes = write("shapes.svg", kShapes), text = write("text.svg", kText);
        const QString broken = write("broken.svg", kBroken);
        const QList<SvgPictures::Drawing> ahead = {
            {shapes}, {shapes, QSize(), 2}, {text, QSize(), 2}, {shapes, QSize(20, 10), 2}, {broken}, {shapes}};
        SvgPictures::DrawAhead(ahead);
        // Later calls do nothing; what they name is drawn when asked.
        SvgPictures::DrawAhead({{text}});

        for (const SvgPictures::Drawing& d : ahead + QList<SvgPictures::Drawing>{{text}, {broken, QSize(8, 8)}}) {
            const QImage image = SvgPictures::Draw(d);
            const QString what = QStringLiteral("%1 at %2x%3 x%4")
                                     .arg(QFileInfo(d.resource).fileName())
                                     .arg(d.size.width())
                                     .arg(d.size.height())
                                     .arg(d.scale);
            if (d.resource == broken) {
                QVERIFY2(image.isNull(), qPrintable(what));
                continue;
            }
            QCOMPARE(image.devicePixelRatio(), d.scale);
            QImage expected = reference(d.resource, d.size, d.scale);
            expected.setDevicePixelRatio(d.scale);
            QVERIFY2(image == expected, qPrintable(what));
            // Kept: asked again, the same image.
            QCOMPARE(SvgPictures::Draw(d).cacheKey(), image.cacheKey());
        }
    }

    // At the screen's scale: 1 here, where a point is a pixel.
    void renderIsAtTheScreensScale()
    {
        QCOMPARE(SvgPictures::Scale(), 1.0);
        const QString shapes = write("render.svg", kShapes);
        const QPixmap pixmap = SvgPictures::Render(shapes);
        QCOMPARE(pixmap.size(), QSize(32, 24));
        QCOMPARE(pixmap.devicePixelRatio(), 1.0);
        QCOMPARE(pixmap.toImage(), reference(shapes, QSize(), 1));
        QCOMPARE(SvgPictures::Render(shapes, QSize(10, 10)).size(), QSize(10, 10));
        QCOMPARE(SvgPictures::Render(shapes).cacheKey(), pixmap.cacheKey());
    }
};

QTEST_MAIN(TestSvgPictures)
#include "tst_svgpictures.moc"
