/*
 * Placement arithmetic for the shared windows. It works from sizes the callers measure and returns
 * plain rectangles and points, touching no widget.
 */
#include "services/ServiceLayout.h"

namespace ServiceLayout {

AboutPlaces AboutRelayout(int urlTop, int mailNameHeight, int systemHeight, int okHeight)
{
    AboutPlaces p;
    // Each top is measured from the line above. For urlTop 100, mailNameHeight 16, systemHeight 14
    // and okHeight 24, the tops come out as 120, 138, 159, 178 and 210, and the height as 254.
    p.emailToTop = urlTop + 20;
    p.mailNameTop = p.emailToTop + 18;
    p.systemTop = p.mailNameTop + mailNameHeight + 5;
    p.systemNameTop = p.systemTop + systemHeight + 5;
    p.okTop = p.systemNameTop + 32;
    p.windowHeight = p.okTop + okHeight + 20;
    return p;
}

UpdateDlgPlaces UpdateDlgActivation(int windowWidth, int progressBarHeight, int abortWidth)
{
    const QRect bar(20, 14, windowWidth - 40, progressBarHeight);
    return {bar, QPoint(int((windowWidth - abortWidth) / 2.0), bar.top() + bar.height() + 5)};
}

QRect BackdropSource(QSize picture, QSize window)
{
    const double pw = picture.width(), ph = picture.height(), ww = window.width(), wh = window.height();
    // The picture wider in proportion than the window (rw < rp), compared exactly.
    if (qint64(window.width()) * picture.height() < qint64(picture.width()) * window.height()) {
        const int sw = int(ph * ww / wh);
        return QRect(int((pw - sw) / 2), 0, sw, picture.height());
    }
    const int sh = int(pw * wh / ww);
    return QRect(0, int((ph - sh) / 2), picture.width(), sh);
}

} // namespace ServiceLayout
