/*
 * Each picture asks one folder of compiled-in SVG pictures for its pixmap by name; the folder
 * registers the program's resources through initStatisticsPictures before it reads any.
 */
#include "statistics/Pictures.h"

// Resources are registered from the global namespace.
static void initStatisticsPictures() { Q_INIT_RESOURCE(statistics_pictures); }

namespace statistics {

namespace Pictures {

namespace {

const SvgPictures::Folder& folder()
{
    // A function-local static, built on the first call and kept for the run.
    static const SvgPictures::Folder pictures("statistics", &initStatisticsPictures);
    return pictures;
}

} // namespace

QString Path(const QString& name) { return folder().Path(name); }

QPixmap ADog() { return folder().Pixmap("ADog"); }

QPixmap Icon128() { return folder().Pixmap("Icon128"); }

QPixmap IconeHelp24x24() { return folder().Pixmap("IconeHelp24x24"); }

QPixmap Quimbalestradon32x32() { return folder().Pixmap("Quimbalestradon32x32", QSize(32, 32)); }

} // namespace Pictures

} // namespace statistics
