/*
 * Loads each named picture once and keeps it in a hash by name, failed loads included. A plain
 * name is drawn from its SVG file, with a second, sharper pixmap added when the screen scale is
 * above 1. A name that holds "Disabled" after its first character is the style's disabled
 * rendering of the same name without that word. Pixmap gives the kept icon at the size of its
 * scale-1 drawing.
 */
#include "classlist/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleOption>

// Resources are registered from the global namespace.
static void initPictureResources() { Q_INIT_RESOURCE(classlist_pictures); }

namespace classlist {

namespace Pictures {

namespace {

const QLatin1String kDisabled("Disabled");

const SvgPictures::Folder& folder()
{
    static const SvgPictures::Folder pictures("pictures", &initPictureResources);
    return pictures;
}

struct Picture {
    QIcon icon;
    QSize size;
};

Picture load(const QString& name)
{
    const qsizetype at = name.indexOf(kDisabled);
    // Example: IconeSaveDisabled gives the base IconeSave; a name that starts with Disabled (found
    // at 0) is looked up as a file instead.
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
    const QImage drawn = SvgPictures::Draw({path});
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(drawn));
    // A sharper copy where a screen has more pixels than points.
    if (SvgPictures::Scale() > 1)
        icon.addPixmap(QPixmap::fromImage(SvgPictures::Draw({path, QSize(), SvgPictures::Scale()})));
    return {icon, drawn.size()};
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

QIcon Icon(const QString& name) { return picture(name).icon; }

QString Path(const QString& name) { return folder().Path(name); }

QPixmap Pixmap(const QString& name)
{
    const Picture& p = picture(name);
    return p.icon.isNull() ? QPixmap() : p.icon.pixmap(p.size);
}

} // namespace Pictures

} // namespace classlist
