/*
 * Maps mark bands, the button icons and the program icon to named pictures in one compiled-in SVG
 * folder. Every accessor goes through one shared folder object, made on first use and passed the
 * resource registration function.
 */
#include "exercise/Pictures.h"

#include "core/TextTable.h"

// Resources are registered from the global namespace.
static void initExercisePictures() { Q_INIT_RESOURCE(exercise_pictures); }

namespace exercise {

namespace Pictures {

namespace {

const SvgPictures::Folder& folder()
{
    // A function-local static, so the folder is built on the first call from any accessor, and
    // every later call gets the same folder.
    static const SvgPictures::Folder pictures("exercise", &initExercisePictures);
    return pictures;
}

QIcon icon(const char* name) { return QIcon(folder().Pixmap(name)); }

} // namespace

QPixmap Mark(Marks::Picture p)
{
    switch (p) {
    case Marks::Picture::Herisson: return folder().Pixmap("Herisson");
    case Marks::Picture::SuperGuy: return folder().Pixmap("SuperGuy");
    case Marks::Picture::SmileyVictory: return folder().Pixmap("SmileyVictory");
    case Marks::Picture::Smiley1015: return folder().Pixmap("Smiley1015");
    case Marks::Picture::Smiley510: return folder().Pixmap("Smiley510");
    case Marks::Picture::SmileyLooser: return folder().Pixmap("SmileyLooser");
    }
    // Reached only for a value outside the enum, and gives a null pixmap.
    return {};
}

QIcon IconGo128x128() { return icon("IconGo128x128"); }

QIcon IconGoText128x128(int langage)
{
    static constexpr LangageTexts kNames{"IconGoTextEN128x128", "IconGoTextFR128x128", "IconGoTextDE128x128"};
    // The language picks one of three names by index, in the order English, French, German;
    // langage must be 0 to 2.
    return icon(kNames[size_t(langage)]);
}

QIcon IconStop128x128() { return icon("IconStop128x128"); }

QPixmap IconeHelp24x24() { return folder().Pixmap("IconeHelp24x24"); }

QPixmap IconePublic24x24() { return folder().Pixmap("IconePublic24x24"); }

QPixmap IconePrivate24x24() { return folder().Pixmap("IconePrivate24x24"); }

QPixmap Icon128() { return folder().Pixmap("Quimbalestradon128x128"); }

QString Path(const QString& name) { return folder().Path(name); }

} // namespace Pictures

} // namespace exercise
