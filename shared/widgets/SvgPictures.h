#pragma once
// Pictures drawn as SVG and compiled into a program: each is rendered once,
// at twice its pixels for sharp pictures on dense screens, and kept.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace SvgPictures {

// The picture of an SVG resource at size, or at its own size when size is empty.
QPixmap Render(const QString& resource, QSize size = QSize());

} // namespace SvgPictures
