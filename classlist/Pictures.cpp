#include "Pictures.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

static void initPictureResources()
{
    Q_INIT_RESOURCE(classlist_pictures);
}

namespace Pictures {

namespace {

const QLatin1String kDisabled("Disabled");

QPixmap render(QSvgRenderer& svg, qreal ratio)
{
    QPixmap pixmap(svg.defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(svg.defaultSize())));
    return pixmap;
}

struct Picture {
    QIcon icon;
    QSize size;
};

Picture load(const QString& name)
{
    const qsizetype at = name.indexOf(kDisabled);
    if (at > 0) {
        const QString base = name.left(at) + name.mid(at + kDisabled.size());
        const QPixmap normal = Pixmap(base);
        if (normal.isNull())
            return {};
        QStyleOption option;
        return {QIcon(QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option)), normal.size()};
    }
    const QString path = Path(name);
    if (path.isEmpty())
        return {};
    QSvgRenderer svg(path);
    QIcon icon;
    icon.addPixmap(render(svg, 1));
    // A sharper copy where a screen has more pixels than points.
    if (qApp->devicePixelRatio() > 1)
        icon.addPixmap(render(svg, 2));
    return {icon, svg.defaultSize()};
}

const Picture& picture(const QString& name)
{
    static QHash<QString, Picture> kept;
    auto found = kept.constFind(name);
    if (found == kept.constEnd())
        found = kept.insert(name, load(name));
    return *found;
}

} // namespace

QIcon Icon(const QString& name)
{
    return picture(name).icon;
}

QString Path(const QString& name)
{
    static const bool resources = (initPictureResources(), true);
    Q_UNUSED(resources);
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    return QFile::exists(path) ? path : QString();
}

QPixmap Pixmap(const QString& name)
{
    const Picture& p = picture(name);
    return p.icon.isNull() ? QPixmap() : p.icon.pixmap(p.size);
}

} // namespace Pictures
