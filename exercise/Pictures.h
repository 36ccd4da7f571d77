#pragma once
// The exercise program's pictures, drawn as SVG and compiled in; each is
// rendered on first use at its own size and kept.
#include "exercise/Marks.h"
#include "widgets/SvgPictures.h"

#include <QIcon>
#include <QPixmap>

namespace exercise {

namespace Pictures {

// The picture of a mark band, or the hedgehog shown before the first answer.
QPixmap Mark(Marks::Picture picture);
// The next-pupil button: plain, and with "Go" in a language of Langages.
QIcon IconGo128x128();
QIcon IconGoText128x128(int langage);
QIcon IconStop128x128();
QPixmap IconeHelp24x24();
QPixmap IconePublic24x24();
QPixmap IconePrivate24x24();
// The program icon.
QPixmap Icon128();
// The file of a picture the shared windows show, by its name in the
// program's pictures; "" when the program has none of that name.
QString Path(const QString& name);

} // namespace Pictures

} // namespace exercise
