#include "shell/busyinput.h"

#include "script/scriptcontrol.h"
#include "shell/accessibletext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace shell {

namespace {

// The thread of RunOnWorker, started at its first job and ended with the program.
class Worker {
public:
    Worker()
        : m_thread([this](const std::stop_token &stop) { serve(stop); })
    {
    }
    ~Worker()
    {
        m_thread.request_stop();
        m_wake.notify_one();
    }

    void post(std::function<void()> job)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void serve(const std::stop_token &stop)
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return stop.stop_requested() || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread; // last, so that it starts once the rest is there
};

bool isEsc(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

BusyInputFilter::BusyInputFilter(QWidget *window)
    : m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void BusyInputFilter::begin()
{
    if (m_depth++ > 0)
        return;
    // The first of the program's filters to see every event during the stretch, before the
    // menu bar's and the access keys' own.
    QCoreApplication::instance()->installEventFilter(this);
    m_stop = std::stop_source();
    m_busyFrom = m_lastSeen;
    m_busy.start();
}

void BusyInputFilter::end()
{
    if (--m_depth > 0)
        return;
    if (m_notice)
        m_notice->hide();
    // The focused widget says what it said before, as soon as the notice is no longer true.
    if (m_toldAt && m_toldAt->accessibleDescription() == QString::fromUtf8(BusyNotice))
        m_toldAt->setAccessibleDescription(m_toldBefore);
    m_toldAt = nullptr;
    // Without an input before it, the stretch has no place on the events' clock.
    if (m_busyFrom == 0)
        return;
    // Rounded up: an event of the stretch's last millisecond came during it.
    m_busyUntil = m_busyFrom + quint64(m_busy.nsecsElapsed() + 999999) / 1000000;
}

void BusyInputFilter::showNotice()
{
    if (!m_window || !busy())
        return;
    const QString text = QString::fromUtf8(BusyNotice);
    if (!m_notice) {
        m_notice = new QLabel(text, m_window);
        m_notice->setObjectName(QStringLiteral("lblBusy"));
        // The colours of a tooltip in the window's own palette, which keeps its light look under
        // every theme: dark text on a pale ground, apart from the window's grey.
        m_notice->setAutoFillBackground(true);
        m_notice->setBackgroundRole(QPalette::ToolTipBase);
        m_notice->setForegroundRole(QPalette::ToolTipText);
        m_notice->setFrameShape(QFrame::Box);
        m_notice->setMargin(6);
        m_notice->setAccessibleName(text);
        m_notice->adjustSize();
    }
    m_notice->move(
        (m_window->width() - m_notice->width()) / 2, (m_window->height() - m_notice->height()) / 2);
    m_notice->raise();
    m_notice->show();
    m_toldAt = QApplication::focusWidget();
    if (m_toldAt)
        m_toldBefore = m_toldAt->accessibleDescription();
    announceAtFocus(m_window, text);
}

const QLabel *BusyInputFilter::notice() const
{
    return m_notice;
}

bool BusyInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (busy())
        return dropWhileBusy(event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken by the focus widget, so that no shortcut acts; its key press is dropped next.
        if (cameWhileBusy(*static_cast<const QInputEvent *>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
        return cameWhileBusy(*key);
    }
    case QEvent::KeyRelease:
        return cameWhileBusy(*static_cast<const QInputEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_buttonDropped = cameWhileBusy(*static_cast<const QInputEvent *>(event));
        return m_buttonDropped;
    case QEvent::MouseButtonRelease:
        // A release alone acts nowhere, and a press made before the stretch (a slider's, a
        // drag's) must end.
        cameWhileBusy(*static_cast<const QInputEvent *>(event));
        return false;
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

// During the stretch every input is dropped whatever its timestamp, the shortcut it would make
// and the window's close box included; Esc asks for the stop.
bool BusyInputFilter::dropWhileBusy(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (isEsc(*static_cast<const QKeyEvent *>(event)))
            m_stop.request_stop();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_buttonDropped = true;
        return true;
    case QEvent::MouseButtonRelease:
        return false;
    case QEvent::Close:
        if (!event->spontaneous())
            return false;
        event->ignore();
        return true;
    case QEvent::Shortcut:
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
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

void RunOnWorker(std::function<void()> job)
{
    static Worker worker;
    worker.post(std::move(job));
}

BusyStretch::BusyStretch(BusyInputFilter &input)
    : m_input(input)
{
    m_since.start();
    m_input.begin();
}

BusyStretch::~BusyStretch()
{
    if (m_engine)
        m_engine->setStopToken({});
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

void BusyStretch::stops(script::ScriptControl &engine)
{
    m_engine = &engine;
    engine.setStopToken(stopToken());
}

BusyStretch::WakeAtEnd::~WakeAtEnd()
{
    over = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
}

void BusyStretch::waitFor(QEventLoop &loop, const std::atomic<bool> &over)
{
    const auto after = [this](std::chrono::milliseconds time) {
        return std::max(0, int(time.count() - m_since.elapsed()));
    };
    QTimer cursor;
    cursor.setSingleShot(true);
    QObject::connect(&cursor, &QTimer::timeout, [this] { showWaitCursor(); });
    cursor.start(after(LongBusy));
    QTimer notice;
    notice.setSingleShot(true);
    QObject::connect(&notice, &QTimer::timeout, &m_input, &BusyInputFilter::showNotice);
    notice.start(after(NoticeBusy));
    // The loop ends when the work wakes it; a loop that something else ended waits on.
    while (!over)
        loop.exec();
}

} // namespace shell
