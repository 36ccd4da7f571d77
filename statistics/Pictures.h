#pragma once
// The statistics program's pictures, drawn as SVG and compiled in.
#include <QPixmap>

namespace Pictures {

// The program picture.
QPixmap Icon128();
QPixmap IconeHelp24x24();
// The exercise program's picture at 32 pixels, beside the review's question.
QPixmap Quimbalestradon32x32();

} // namespace Pictures
