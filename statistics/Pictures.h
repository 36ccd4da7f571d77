#pragma once
// The statistics program's pictures, drawn as SVG and compiled in.
#include <QPixmap>
#include <QString>

namespace Pictures {

// The program picture.
QPixmap Icon128();
QPixmap IconeHelp24x24();
// The exercise program's picture at 32 pixels, beside the review's question.
QPixmap Quimbalestradon32x32();
// The resource path of a picture of the program, or "" when it has none of that name.
QString Path(const QString& name);

} // namespace Pictures
