#include "widgets/SvgPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <future>
#include <utility>
#include <vector>

namespace SvgPictures {

size_t qHash(const Drawing& drawing, size_t seed)
{
    return qHashMulti(seed, drawing.resource, drawing.size.width(), drawing.size.height(), drawing.scale);
}

namespace {

QImage drawn(const Drawing& drawing)
{
    QSvgRenderer svg(drawing.resource);
    const QSize size = drawing.size.isEmpty() ? svg.defaultSize() : drawing.size;
    if (!svg.isValid() || size.isEmpty())
        return QImage();
    QImage image(size * drawing.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    image.setDevicePixelRatio(drawing.scale);
    return image;
}

// The drawings asked for ahead: fixed once the thread starts, each with the
// image the thread hands over, taken once by Draw, which keeps it.
struct Ahead {
    QList<Drawing> drawings;
    std::vector<std::promise<QImage>> made;
    std::vector<std::future<QImage>> images;
    // Last, so that it is waited for before the rest goes.
    std::future<void> worker;
};

Ahead& ahead()
{
    static Ahead state;
    return state;
}

} // namespace

QImage Draw(const Drawing& drawing)
{
    static QHash<Drawing, QImage> kept;
    if (const auto found = kept.constFind(drawing); found != kept.constEnd())
        return *found;
    Ahead& state = ahead();
    const qsizetype at = state.drawings.indexOf(drawing);
    QImage image = at >= 0 && state.images[size_t(at)].valid() ? state.images[size_t(at)].get() : drawn(drawing);
    if (!image.isNull())
        kept.insert(drawing, image);
    return image;
}

void DrawAhead(const QList<Drawing>& drawings)
{
    Ahead& state = ahead();
    if (state.worker.valid())
        return;
    for (const Drawing& drawing : drawings)
        if (!state.drawings.contains(drawing))
            state.drawings.append(drawing);
    state.made.resize(size_t(state.drawings.size()));
    for (std::promise<QImage>& made : state.made)
        state.images.push_back(made.get_future());
    state.worker = std::async(std::launch::async, [&state] {
        for (qsizetype i = 0; i < state.drawings.size(); ++i)
            state.made[size_t(i)].set_value(drawn(state.drawings[i]));
    });
    // A program that quits at once lets the drawing end while the fonts a
    // drawing may use are still there.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&state] { state.worker.wait(); });
}

qreal Scale()
{
    return qApp->devicePixelRatio() > 1 ? 2 : 1;
}

QPixmap Render(const QString& resource, QSize size)
{
    static QHash<Drawing, QPixmap> kept;
    const Drawing drawing{resource, size, Scale()};
    const auto found = kept.constFind(drawing);
    if (found != kept.constEnd())
        return *found;
    return *kept.insert(drawing, QPixmap::fromImage(Draw(drawing)));
}

Folder::Folder(const char* folder, void (*init)()) : m_folder(QString::fromLatin1(folder))
{
    init();
}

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
