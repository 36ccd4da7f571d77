#include "classlist/Pictures.h"

#include "services/ServicePictures.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleOption>

// Resources are registered from the global namespace.
static void initPictureResources()
{
    Q_INIT_RESOURCE(classlist_pictures);
}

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

QIcon Icon(const QString& name)
{
    return picture(name).icon;
}

QString Path(const QString& name)
{
    return folder().Path(name);
}

QList<SvgPictures::Drawing> FirstShown()
{
    QList<SvgPictures::Drawing> drawings;
    for (const char* name : {"IconePublic32x32", "FileNew32x32", "FileOpen32x32", "IconeMerge32x32", "NewPlus32x32",
                             "IconeSave", "IconeSaveAs", "Find", "ExcelImport32x32", "ExcelExport32x32",
                             "IconePrint32x32", "IconeUntouch20x20", "Icon128"}) {
        drawings.append({Path(QLatin1String(name))});
        if (SvgPictures::Scale() > 1)
            drawings.append({Path(QLatin1String(name)), QSize(), SvgPictures::Scale()});
    }
    drawings.append({ServicePictures::OwnFile(QStringLiteral("IconeArret32x32"))});
    return drawings;
}

QPixmap Pixmap(const QString& name)
{
    const Picture& p = picture(name);
    return p.icon.isNull() ? QPixmap() : p.icon.pixmap(p.size);
}

} // namespace Pictures

} // namespace classlist
