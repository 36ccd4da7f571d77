#pragma once
// The pictures of the shared windows: the program's own (its icon, the splash
// backdrop, the tool palette's first button), read from the file the program
// module names, and the services' own (the tool palette's quit button),
// compiled in. Each is read once and kept; a picture that cannot be read is
// null, and tried again at the next call.
#include "core/ProgramModule.h"

#include <QImage>
#include <QPixmap>
#include <QString>

class QWidget;

namespace ServicePictures {

// The installed program's picture.
QPixmap OfProgram(ProgramPicture picture);
// The services' own picture of that name (IconeArret32x32), and its file.
QPixmap Own(const QString& name);
QString OwnFile(const QString& name);

// Gives window a backdrop of its present size: the largest centred part of
// picture with the window's proportions, scaled to the whole window. A null
// picture leaves the window as it is.
void SetBgkPicture(const QPixmap& picture, QWidget& window);
// The same from a picture file: an SVG drawing is drawn once, its part at the
// window's size (never larger, then scaled), and a drawing that cannot be
// read leaves the window as it is; any other picture as above.
void SetBackdrop(const QString& file, QWidget& window);

} // namespace ServicePictures
