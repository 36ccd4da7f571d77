#pragma once
// The programs' style: the desktop's own, except that the pictures of a
// toolbar's extension button (shown only when the toolbar runs out of room)
// are read when first drawn instead of when the toolbar is made. Reading
// them asks every image-format plugin of the toolkit to be loaded, which
// would otherwise happen in each program's start-up.
#include <QProxyStyle>

class SuiteStyle : public QProxyStyle {
public:
    // Makes it the application's style, unless it is already; call before
    // the first window is made.
    static void Install();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
