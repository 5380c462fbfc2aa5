#include "shell/screenplacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace shell {

namespace {

// The start of a span of the given length on [areaStart, areaStart + areaLength), kept within it
// or centred when it is longer.
int keptStart(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return areaStart - (length - areaLength) / 2;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

} // namespace

QRect keptWithin(const QRect &rect, const QRect &area)
{
    return { keptStart(rect.left(), rect.width(), area.left(), area.width()),
        keptStart(rect.top(), rect.height(), area.top(), area.height()), rect.width(),
        rect.height() };
}

QRect placedWithin(const QRect &clientRect, const QMargins &frame, const QRect &screen,
    const QRect &available, Sizing sizing)
{
    QRect outer = clientRect.translated(screen.topLeft()) + frame;
    if (sizing == Sizing::ShrinkToFit)
        outer.setSize(outer.size().boundedTo(available.size()));
    return keptWithin(outer, available) - frame;
}

void placeOnScreen(QWidget *window, const QRect &clientRect, const QWidget *anchor, Sizing sizing)
{
    const QScreen *screen = (anchor ? anchor : window)->screen();
    if (!screen) {
        window->setGeometry(clientRect);
        return;
    }
    // The native window is made now, as showing it would, so that a window system that knows
    // its frame before it is shown can tell it.
    window->winId();
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && anchor && anchor->isVisible())
        frame = frameOf(anchor->window());
    window->setGeometry(
        placedWithin(clientRect, frame, screen->geometry(), screen->availableGeometry(), sizing));
}

} // namespace shell
