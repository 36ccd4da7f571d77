/*
 * Renders SVG resources to images and pixmaps, keeping both. Draw keeps each non-null QImage by
 * its Drawing (resource, size, scale). Render keeps the pixmap made from Draw's image for the same
 * key at the current Scale. Folder maps a picture name to ":/folder/name.svg" and renders only
 * names whose file exists.
 */
#include "widgets/SvgPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace SvgPictures {

size_t qHash(const Drawing& drawing, size_t seed)
{
    // Hashes every field that operator== compares, so equal drawings always land in the same
    // bucket.
    return qHashMulti(seed, drawing.resource, drawing.size.width(), drawing.size.height(), drawing.scale);
}

namespace {

QImage drawn(const Drawing& drawing)
{
    QSvgRenderer svg(drawing.resource);
    // An empty requested size falls back to the SVG's own size. An unreadable resource, or one
    // with no size, yields a null image.
    const QSize size = drawing.size.isEmpty() ? svg.defaultSize() : drawing.size;
    if (!svg.isValid() || size.isEmpty())
        return QImage();
    // The image is allocated in device pixels. E.g. 16×16 at scale 2 gives a 32×32 image, which
    // setDevicePixelRatio(2) then reports as 16×16 points.
    QImage image(size * drawing.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    image.setDevicePixelRatio(drawing.scale);
    return image;
}

} // namespace

QImage Draw(const Drawing& drawing)
{
    static QHash<Drawing, QImage> kept;
    if (const auto found = kept.constFind(drawing); found != kept.constEnd())
        return *found;
    QImage image = drawn(drawing);
    // Null results are not kept, so a failed drawing is tried again on the next call.
    if (!image.isNull())
        kept.insert(drawing, image);
    return image;
}

// Only 1 or 2 are returned; e.g. a ratio of 1.5 draws at 2.
qreal Scale() { return qApp->devicePixelRatio() > 1 ? 2 : 1; }

QPixmap Render(const QString& resource, QSize size)
{
    static QHash<Drawing, QPixmap> kept;
    const Drawing drawing{resource, size, Scale()};
    const auto found = kept.constFind(drawing);
    if (found != kept.constEnd())
        return *found;
    // Unlike Draw, this keeps whatever pixmap results, a null one included.
    return *kept.insert(drawing, QPixmap::fromImage(Draw(drawing)));
}

Folder::Folder(const char* folder, void (*init)()) : m_folder(QString::fromLatin1(folder)) { init(); }

QString Folder::Path(const QString& name) const
{
    const QString path = QStringLiteral(":/%1/%2.svg").arg(m_folder, name);
    return QFile::exists(path) ? path : QString();
}

QPixmap Folder::Pixmap(const char* name, QSize size) const
{
    // Render keeps what it renders: a name without a file is never handed to
    // it, so that it stays null and is looked for again.
    const QString path = Path(QLatin1String(name));
    return path.isEmpty() ? QPixmap() : Render(path, size);
}

} // namespace SvgPictures
