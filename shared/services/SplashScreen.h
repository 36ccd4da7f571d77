#pragma once
// The splash window that greets the user while a program starts: the program
// picture, a welcome line and a hint over the program's backdrop. It goes
// away after 3 seconds, at a mouse press in it, or when a class list file is
// read while it is visible; going away shows the main window and, for a user
// who asked for it, starts the quiet update check. Nothing shows it again.
//
// The shared layout is 500 × 162; a program with a layout of its own (the
// exercise program's 569 × 194, with an empty canvas over the picture) gives
// it through ProgramModule::OwnSplashLayout.
#include "ui_SplashScreen.h"
#include "widgets/OneWindow.h"

#include <QTimer>
#include <QWidget>

class SplashScreen : public QWidget, public OneWindow<SplashScreen>, public Ui::SplashScreen {
    Q_OBJECT
    friend class OneWindow<SplashScreen>;

public:
    // Period of the single-shot timer.
    static constexpr int kPeriodMs = 3000;

    // Start-up, early: the program's picture, and its backdrop picture (ADog)
    // behind the window.
    void SetBackdrop();
    // Start-up, once the language is applied: the welcome text (the welcome
    // word, a line break, the window title and " !") and the hint in white;
    // then the window shown and its timer started.
    void ShowWelcome();

    // Stops the timer, hides the window, shows the main window and, with the
    // check-at-start setting, starts the quiet update check.
    void CacheSplashScreen();
    // What a class list reader does before anything else: CacheSplashScreen
    // when the splash window is visible, nothing otherwise.
    static void CacheIfVisible();

    void TimerSplash_Action();
    // A press anywhere in the window that no control takes; false: no drag follows.
    bool Event_MouseDown(int x, int y);

    QTimer TimerSplash;
    // The empty canvas of a program's own layout; nullptr in the shared one.
    QWidget* Canvas1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    explicit SplashScreen(QWidget* parent = nullptr);
    void applyOwnLayout();
};
