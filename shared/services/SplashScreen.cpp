/*
 * Builds the splash window from its form, with a program's own layout put over the shared one, and
 * hides it again on the first of the timer, a mouse press or CacheIfVisible. Start-up calls
 * SetBackdrop and then ShowWelcome. Every way out goes through CacheSplashScreen, which hands over
 * to the main window and starts the quiet check when the user asked for it.
 */
#include "services/SplashScreen.h"

#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "services/ProgramTitle.h"
#include "services/ServicePictures.h"
#include "services/SparkleModule.h"
#include "widgets/Widgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    QFont welcome(QStringLiteral("Arial"));
    welcome.setPixelSize(24);
    welcome.setBold(true);
    welcome.setItalic(true);
    STSplash->setFont(welcome);
    applyOwnLayout();
    // Fixed at the size in force after applyOwnLayout, so a program's own size is the one kept.
    setFixedSize(size());
    // Keeps the hint above its sibling controls.
    STInfos->raise();

    TimerSplash.setSingleShot(true);
    TimerSplash.setInterval(kPeriodMs);
    connect(&TimerSplash, &QTimer::timeout, this, &SplashScreen::TimerSplash_Action);

    // Centred on the primary screen's whole geometry; with no screen, the window keeps its
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashScreen::applyOwnLayout()
{
    const std::optional<SplashLayout> own = Program().OwnSplashLayout();
    // With no own layout, the form's shared layout stays as built.
    if (!own)
        return;
    resize(own->size);
    STSplash->setGeometry(own->welcome);
    STInfos->setGeometry(own->hint);
    if (own->canvas) {
        Canvas1 = new QWidget(this);
        Canvas1->setObjectName(QStringLiteral("Canvas1"));
        Canvas1->setGeometry(*own->canvas);
    }
}

void SplashScreen::SetBackdrop()
{
    ImageWell1->setPixmap(ServicePictures::OfProgram(ProgramPicture::Icon128));
    ServicePictures::SetBackdrop(Program().PictureFile(ProgramPicture::ADog), *this);
}

void SplashScreen::ShowWelcome()
{
    const SabirBasic::State& s = SabirBasic::state();
    for (QLabel* label : {STSplash, STInfos}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }
    STSplash->setText(s.StrWelcome + QStringLiteral("\n") + ProgramTitle::WindowTitle() + QStringLiteral(" !"));
    STInfos->setText(s.StrToStart);
    show();
    TimerSplash.start();
}

void SplashScreen::CacheSplashScreen()
{
    // Stopped first, so that a timeout after a press cannot show the main window and start the
    // check a second time.
    TimerSplash.stop();
    hide();
    Program().ShowMainWindow();
    if (SparkleModule::state().CheckAtStart)
        SparkleModule::CheckUpdate(false);
}

void SplashScreen::CacheIfVisible()
{
    // The visibility test keeps a class list read after the splash has gone from starting another
    // check.
    if (SplashScreen* splash = Existing(); splash && splash->isVisible())
        splash->CacheSplashScreen();
}

void SplashScreen::TimerSplash_Action() { CacheSplashScreen(); }

bool SplashScreen::Event_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    CacheSplashScreen();
    return false;
}

void SplashScreen::mousePressEvent(QMouseEvent* e)
{
    Event_MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
}
