#include "SvgPictures.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace SvgPictures {

QPixmap Render(const QString& resource, QSize size)
{
    static QHash<QString, QPixmap> kept;
    const QString key = QStringLiteral("%1@%2x%3").arg(resource).arg(size.width()).arg(size.height());
    const auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return *found;
    QSvgRenderer svg(resource);
    const QSize shown = size.isEmpty() ? svg.defaultSize() : size;
    QImage image(shown * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(2);
    return *kept.insert(key, pixmap);
}

} // namespace SvgPictures
