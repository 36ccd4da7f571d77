#pragma once
// Pictures drawn as SVG and compiled into a program, each drawn the first
// time it is asked for and kept.
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace SvgPictures {

// One drawing of an SVG resource: at size (points), or at the drawing's own
// size when size is empty, with scale device pixels a point.
struct Drawing {
    QString resource;
    QSize size = QSize();
    qreal scale = 1;

    bool operator==(const Drawing&) const = default;
};

// The drawing, its device pixel ratio the scale; a null image for a resource
// that is no SVG drawing with a size. Drawn once and kept. For the main thread.
QImage Draw(const Drawing& drawing);

// The scale pictures are drawn at: 2 where a screen has more pixels than
// points, for sharp pictures there, else 1.
qreal Scale();
// The picture of an SVG resource at size, or at its own size when size is
// empty, drawn at Scale().
QPixmap Render(const QString& resource, QSize size = QSize());

// A program's pictures, compiled in under one resource folder (":/folder"),
// whose registration (init: the program's Q_INIT_RESOURCE) runs when the
// folder is made.
class Folder {
public:
    Folder(const char* folder, void (*init)());
    // The resource path of picture name, or "" when the folder has none of that name.
    QString Path(const QString& name) const;
    // Picture name rendered (Render), or a null pixmap, looked for again at
    // the next call, when the folder has none of that name.
    QPixmap Pixmap(const char* name, QSize size = QSize()) const;

private:
    QString m_folder;
};

} // namespace SvgPictures
