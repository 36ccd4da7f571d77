#include "ServicePictures.h"

#include "ServiceLayout.h"

#include <QHash>
#include <QImageReader>
#include <QPalette>
#include <QWidget>

static void initServicePictures()
{
    Q_INIT_RESOURCE(services_pictures);
}

namespace ServicePictures {

namespace {

// The pictures read, by file: compiled-in files that never change, kept for the
// whole run (tests included).
QPixmap read(const QString& file)
{
    if (file.isEmpty())
        return QPixmap();
    static QHash<QString, QPixmap> kept;
    if (const auto found = kept.constFind(file); found != kept.constEnd())
        return *found;
    const QPixmap picture = QPixmap::fromImage(QImageReader(file).read());
    if (!picture.isNull())
        kept.insert(file, picture);
    return picture;
}

} // namespace

QPixmap OfProgram(ProgramPicture picture)
{
    return read(Program().PictureFile(picture));
}

QPixmap Own(const QString& name)
{
    static const bool resources = (initServicePictures(), true);
    Q_UNUSED(resources);
    return read(QStringLiteral(":/services/%1.svg").arg(name));
}

void SetBgkPicture(const QPixmap& picture, QWidget& window)
{
    if (picture.isNull() || window.width() <= 0 || window.height() <= 0)
        return;
    const QRect source = ServiceLayout::BackdropSource(picture.size(), window.size());
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window,
                     picture.copy(source).scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

} // namespace ServicePictures
