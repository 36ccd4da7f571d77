#pragma once
// The class-list program's pictures, drawn as SVG and compiled in. Each is
// made on first use and kept: asking twice for a name gives the same icon
// (the same cacheKey).
//
// A name ending in "Disabled" (IconeMergeDisabled32x32, IconeSaveDisabled,
// IconeSaveAsDisabled, FindDisabled) is the greyed look of the picture of the
// same name without that word.
#include "widgets/SvgPictures.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace classlist {

namespace Pictures {

// The picture as an icon; a null icon for an unknown name.
QIcon Icon(const QString& name);
// The picture at its own size.
QPixmap Pixmap(const QString& name);
// The file of a picture that has one (not the greyed looks); "" for an unknown name.
QString Path(const QString& name);

} // namespace Pictures

} // namespace classlist
