#include "shell/busyinput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace shell {

BusyInputFilter::BusyInputFilter(QObject *parent)
    : QObject(parent)
{
}

void BusyInputFilter::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

void BusyInputFilter::begin()
{
    m_busyFrom = m_lastSeen;
    m_busy.start();
}

void BusyInputFilter::end()
{
    // Without an input before it, the stretch has no place on the events' clock.
    if (m_busyFrom == 0)
        return;
    // Rounded up: an event of the stretch's last millisecond came during it.
    m_busyUntil = m_busyFrom + quint64(m_busy.nsecsElapsed() + 999999) / 1000000;
}

bool BusyInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
        return cameWhileBusy(*key);
    }
    case QEvent::KeyRelease:
        return cameWhileBusy(*static_cast<const QInputEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_buttonDropped = cameWhileBusy(*static_cast<const QInputEvent *>(event));
        return m_buttonDropped;
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Never dropped, since they move the view and a drag must follow them; yet they are input
        // seen, from which the redraw they cause is measured.
        cameWhileBusy(*static_cast<const QInputEvent *>(event));
        return QObject::eventFilter(watched, event);
    case QEvent::ContextMenu:
        // The window system makes the mouse's menu event right after the button's press (or
        // release) reached the widget, without a timestamp of its own.
        return m_buttonDropped
            && static_cast<const QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool BusyInputFilter::cameWhileBusy(const QInputEvent &event)
{
    const quint64 timestamp = event.timestamp();
    if (timestamp == 0)
        return false;
    // An event older than the stretch (the events' clock has wrapped) is none of its input.
    if (m_busyUntil != 0 && timestamp >= m_busyFrom && timestamp <= m_busyUntil)
        return true;
    m_lastSeen = timestamp;
    return false;
}

BusyStretch::BusyStretch(BusyInputFilter &input)
    : m_input(input)
{
    m_input.begin();
}

BusyStretch::~BusyStretch()
{
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
    m_input.end();
}

void BusyStretch::showWaitCursor()
{
    if (!m_waitCursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
}

} // namespace shell
