// Loaded by startup_bench into the program it measures (LD_PRELOAD), the same way into ЗАВИРЕКС
// and into the yardstick, so that both run unchanged from their own main(). It ends the program
// at the first idle moment of its event loop after the first paint and writes one line to
// standard output: the monotonic clock at that moment in nanoseconds and the peak resident memory
// in KiB.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <glib.h>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

namespace {

[[noreturn]] void reportAndExit()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%lld %ld\n",
        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    if (write(STDOUT_FILENO, line, std::size_t(length)) != length)
        _exit(3);
    // Without the program's own teardown, which neither program would make its user wait for.
    _exit(0);
}

gboolean onIdle(gpointer)
{
    reportAndExit();
}

// Waits for the first paint, then for the moment when the event loop has nothing left to do.
// Qt's GLib event loop announces aboutToBlock on every turn, busy or not, so there the moment is a
// GLib idle source, which runs only when no event, timer or window-system source is ready; other
// event loops announce aboutToBlock only when they are about to wait.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        m_painted = true;
        QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
        if (loop->inherits("QEventDispatcherGlib"))
            g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, onIdle, nullptr, nullptr);
        else
            connect(loop, &QAbstractEventDispatcher::aboutToBlock, loop, [] { reportAndExit(); });
        return false;
    }

private:
    bool m_painted = false;
};

// Runs inside the application object's constructor, once its event loop exists.
void watchTheApplication()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(application));
}

[[maybe_unused]] const bool Registered = (qAddPreRoutine(watchTheApplication), true);

} // namespace
