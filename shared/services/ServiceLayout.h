#pragma once
// The placement arithmetic of the shared windows, free of widgets: the about
// box's relayout below its site link, the update dialog's progress bar and
// Abort button on activation, and the part of a picture that becomes a
// window's backdrop.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ServiceLayout {

// Tops of the about box's lines below the site link, and its height.
struct AboutPlaces {
    int emailToTop, mailNameTop, systemTop, systemNameTop, okTop, windowHeight;
};
// Each line from the one above: the contact lines 20 and 18 below, the
// system lines 5 below the line above, OK 32 below the last, 20 below OK.
AboutPlaces AboutRelayout(int urlTop, int mailNameHeight, int systemHeight, int okHeight);

struct UpdateDlgPlaces {
    QRect progressBar;
    QPoint abortButton;
};
// The progress bar across the top (20 from each side, top 14), Abort centred
// 5 below it.
UpdateDlgPlaces UpdateDlgActivation(int windowWidth, int progressBarHeight, int abortWidth);

// The largest centred part of a picture that has the window's proportions: a
// full-height strip when the picture is wider in proportion than the window,
// else a full-width band. Whole pixels, cut towards zero.
QRect BackdropSource(QSize picture, QSize window);

} // namespace ServiceLayout
