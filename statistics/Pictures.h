#pragma once
// The statistics program's pictures, drawn as SVG and compiled in. Each is
// read and rendered on first use and kept for the run: asking twice gives the
// same pixmap (the same cacheKey). A picture that cannot be found is a null
// pixmap, looked for again at the next call.
#include "widgets/SvgPictures.h"

#include <QPixmap>
#include <QString>

namespace statistics {

namespace Pictures {

// The splash window's backdrop, a night landscape of 1000 x 600.
QPixmap ADog();
// The program picture.
QPixmap Icon128();
QPixmap IconeHelp24x24();
// The exercise program's picture at 32 pixels, beside the review's question.
QPixmap Quimbalestradon32x32();
// The resource path of a picture of the program, or "" when it has none of
// that name; the shared windows take the tool palette's first button
// (FileNew32x32) by it.
QString Path(const QString& name);

} // namespace Pictures

} // namespace statistics
