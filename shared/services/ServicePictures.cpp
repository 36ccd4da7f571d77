#include "services/ServicePictures.h"

#include "services/ServiceLayout.h"
#include "widgets/SvgPictures.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <QWidget>
#include <utility>

static void initServicePictures() { Q_INIT_RESOURCE(services_pictures); }

namespace ServicePictures {

namespace {

bool isSvg(const QString& file) { return file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

// A picture file's image. An SVG drawing is drawn at its own size as the
// toolkit's image reader draws it, without the reader loading every image
// format's plugin to find the one that reads it.
QImage image(const QString& file) { return isSvg(file) ? SvgPictures::Draw({file}) : QImageReader(file).read(); }

// The pictures read, by file: compiled-in files that never change, kept for the
// whole run (tests included).
QPixmap read(const QString& file)
{
    if (file.isEmpty())
        return QPixmap();
    static QHash<QString, QPixmap> kept;
    if (const auto found = kept.constFind(file); found != kept.constEnd())
        return *found;
    const QPixmap picture = QPixmap::fromImage(image(file));
    if (!picture.isNull())
        kept.insert(file, picture);
    return picture;
}

} // namespace

QPixmap OfProgram(ProgramPicture picture) { return read(Program().PictureFile(picture)); }

QPixmap Own(const QString& name) { return read(OwnFile(name)); }

QString OwnFile(const QString& name)
{
    static const bool resources = (initServicePictures(), true);
    Q_UNUSED(resources);
    return QStringLiteral(":/services/%1.svg").arg(name);
}

namespace {

void paintBackground(const QPixmap& backdrop, QWidget& window)
{
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, backdrop);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// The SVG drawing SetBackdrop shows on a window of that size; a null image
// for a drawing that cannot be read or an empty size.
QImage drawBackdrop(const QString& file, QSize size)
{
    if (size.isEmpty())
        return QImage();
    QSvgRenderer svg(file);
    if (!svg.isValid() || svg.defaultSize().isEmpty())
        return QImage();
    // The part of the drawing SetBgkPicture would cut out, drawn at the window's size.
    const QSize drawn = svg.defaultSize();
    const QRectF box = svg.viewBoxF();
    const QRect source = ServiceLayout::BackdropSource(drawn, size);
    const double sx = box.width() / drawn.width(), sy = box.height() / drawn.height();
    svg.setViewBox(
        QRectF(box.x() + source.x() * sx, box.y() + source.y() * sy, source.width() * sx, source.height() * sy));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter);
    painter.end();
    return image;
}

} // namespace

void SetBgkPicture(const QPixmap& picture, QWidget& window)
{
    if (picture.isNull() || window.width() <= 0 || window.height() <= 0)
        return;
    const QRect source = ServiceLayout::BackdropSource(picture.size(), window.size());
    paintBackground(picture.copy(source).scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    window);
}

void SetBackdrop(const QString& file, QWidget& window)
{
    if (!isSvg(file)) {
        SetBgkPicture(read(file), window);
        return;
    }
    QImage drawn = drawBackdrop(file, window.size());
    if (!drawn.isNull())
        paintBackground(QPixmap::fromImage(std::move(drawn)), window);
}

} // namespace ServicePictures
