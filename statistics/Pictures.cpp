#include "statistics/Pictures.h"

#include "services/ServicePictures.h"

#include <QFile>

// Resources are registered from the global namespace.
static void initStatisticsPictures()
{
    Q_INIT_RESOURCE(statistics_pictures);
}

namespace statistics {

namespace Pictures {

namespace {

// SvgPictures keeps what it renders; a name without a file is never handed
// to it, so that it stays null and is looked for again.
QPixmap picture(const char* name, QSize size = QSize())
{
    const QString path = Path(QLatin1String(name));
    return path.isEmpty() ? QPixmap() : SvgPictures::Render(path, size);
}

} // namespace

QString Path(const QString& name)
{
    static const bool loaded = (initStatisticsPictures(), true);
    Q_UNUSED(loaded);
    const QString path = QStringLiteral(":/statistics/%1.svg").arg(name);
    return QFile::exists(path) ? path : QString();
}

QList<SvgPictures::Drawing> FirstShown()
{
    return {{Path(QStringLiteral("Icon128")), QSize(), SvgPictures::Scale()},
            {Path(QStringLiteral("IconeHelp24x24")), QSize(), SvgPictures::Scale()},
            {Path(QStringLiteral("Icon128"))},
            {Path(QStringLiteral("FileNew32x32"))},
            {ServicePictures::OwnFile(QStringLiteral("IconeArret32x32"))}};
}

QPixmap ADog()
{
    return picture("ADog");
}

QPixmap Icon128()
{
    return picture("Icon128");
}

QPixmap IconeHelp24x24()
{
    return picture("IconeHelp24x24");
}

QPixmap Quimbalestradon32x32()
{
    return picture("Quimbalestradon32x32", QSize(32, 32));
}

} // namespace Pictures

} // namespace statistics
