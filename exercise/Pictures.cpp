#include "exercise/Pictures.h"

#include <QFile>

// Resources are registered from the global namespace.
static void initExercisePictures()
{
    Q_INIT_RESOURCE(exercise_pictures);
}

namespace exercise {

namespace Pictures {

namespace {

QString file(const QString& name)
{
    static const bool loaded = (initExercisePictures(), true);
    Q_UNUSED(loaded);
    return QStringLiteral(":/exercise/%1.svg").arg(name);
}

QPixmap picture(const char* name)
{
    return SvgPictures::Render(file(QLatin1String(name)));
}

} // namespace

QPixmap Mark(Marks::Picture p)
{
    switch (p) {
    case Marks::Picture::Herisson: return picture("Herisson");
    case Marks::Picture::SuperGuy: return picture("SuperGuy");
    case Marks::Picture::SmileyVictory: return picture("SmileyVictory");
    case Marks::Picture::Smiley1015: return picture("Smiley1015");
    case Marks::Picture::Smiley510: return picture("Smiley510");
    case Marks::Picture::SmileyLooser: return picture("SmileyLooser");
    }
    return {};
}

QIcon IconGo128x128()
{
    return QIcon(picture("IconGo128x128"));
}

QIcon IconGoText128x128(int langage)
{
    static const char* const kNames[] = {"IconGoTextEN128x128", "IconGoTextFR128x128", "IconGoTextDE128x128"};
    return QIcon(picture(kNames[langage]));
}

QIcon IconStop128x128()
{
    return QIcon(picture("IconStop128x128"));
}

QPixmap IconeHelp24x24()
{
    return picture("IconeHelp24x24");
}

QPixmap IconePublic24x24()
{
    return picture("IconePublic24x24");
}

QPixmap IconePrivate24x24()
{
    return picture("IconePrivate24x24");
}

QPixmap Icon128()
{
    return picture("Quimbalestradon128x128");
}

QList<SvgPictures::Drawing> FirstShown()
{
    QList<SvgPictures::Drawing> drawings;
    for (const char* name : {"Herisson", "IconStop128x128", "IconGo128x128", "IconeHelp24x24", "IconePublic24x24"})
        drawings.append({file(QLatin1String(name)), QSize(), SvgPictures::Scale()});
    drawings.append({file(QStringLiteral("Quimbalestradon128x128"))});
    return drawings;
}

QString Path(const QString& name)
{
    const QString path = file(name);
    return QFile::exists(path) ? path : QString();
}

} // namespace Pictures

} // namespace exercise
