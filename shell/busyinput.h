#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <type_traits>
#include <utility>

class QInputEvent;
class QLabel;
class QWidget;

namespace script {
class ScriptControl;
}

namespace shell {

// Drops the input that arrives while a window is busy, in every window of the program and
// whichever widget it is meant for, shortcuts and access keys included: while a busy stretch
// runs, the window's thread handles the window system's events (so that the windows repaint and
// Esc can stop the work), and every key, mouse button press, wheel turn, mouse move and close
// request is dropped; a button's release passes, since alone it acts nowhere and a press made
// before the stretch (a slider's, a drag's) must end. Esc alone asks the work to stop. Input that
// the window system delivers once the stretch is over is dropped when it was made during it, on the
// events' own clock: the stretch lasts from the timestamp of the last input seen before it began
// for as long as it took; input without a timestamp (0: made by the program itself) then passes.
// The menu event that a dropped mouse button makes is dropped with it, so that a right click that
// waited opens no menu. An auto-repeated Enter is dropped as well, so that a held key acts once.
// Mouse moves and the wheel after the stretch pass, and count as input seen.
class BusyInputFilter : public QObject {
public:
    // The notice that the work goes on is shown in window; without one, none is shown.
    explicit BusyInputFilter(QWidget *window = nullptr);

    // The busy stretch begins, unless one is going on.
    void begin();
    // The busy stretch is over, unless it is the end of one within it: from now on, the input
    // that came during it is dropped.
    void end();
    bool busy() const { return m_depth > 0; }

    // Requested by Esc during the stretch; a new one for each stretch.
    std::stop_token stopToken() const { return m_stop.get_token(); }
    bool stopRequested() const { return m_stop.stop_requested(); }

    // The text in the window that says that the work goes on and that Esc stops it, while the
    // stretch lasts.
    void showNotice();
    const QLabel *notice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool dropWhileBusy(QEvent *event);
    // Whether the input came during the last busy stretch; input that passes is the last seen.
    bool cameWhileBusy(const QInputEvent &event);

    QPointer<QWidget> m_window;
    QPointer<QLabel> m_notice;
    // Where the focus was when the notice was said there, and what it said before.
    QPointer<QWidget> m_toldAt;
    QString m_toldBefore;
    int m_depth = 0; // a stretch begun within another is part of it
    std::stop_source m_stop;
    quint64 m_lastSeen = 0; // the timestamp of the last input that passed
    quint64 m_busyFrom = 0;
    quint64 m_busyUntil = 0; // 0 while no stretch is known
    QElapsedTimer m_busy;
    bool m_buttonDropped = false; // the last mouse button event was dropped
};

// How long a window is busy before it shows the wait cursor.
inline constexpr std::chrono::milliseconds LongBusy { 150 };
// How long a window is busy before it says that it is computing and that Esc stops it.
inline constexpr std::chrono::milliseconds NoticeBusy { 500 };
// The text of that notice.
inline constexpr const char *BusyNotice = "Идёт вычисление… Esc — прервать";

// Runs the job on the one thread that does the busy stretches' work, kept for the program's life:
// starting a thread for each click would cost more than a quick plot takes. Jobs run one after
// another, in the order given.
void RunOnWorker(std::function<void()> job);

// A window's stretch of busy time: the wait cursor once it is asked for, and the input that
// arrives meanwhile dropped, but Esc, which stops the work; all end with the stretch, however it
// ends. A stretch begun within another is part of the outer one.
class BusyStretch {
public:
    explicit BusyStretch(BusyInputFilter &input);
    ~BusyStretch();
    BusyStretch(const BusyStretch &) = delete;
    BusyStretch &operator=(const BusyStretch &) = delete;

    void showWaitCursor();
    bool showsWaitCursor() const { return m_waitCursor; }

    // Asked for by Esc: work run in the stretch looks at it between its steps.
    std::stop_token stopToken() const { return m_input.stopToken(); }
    bool stopped() const { return m_input.stopRequested(); }
    // The engine's evaluations end with script::err::Stopped at Esc until the stretch is over.
    void stops(script::ScriptControl &engine);

    // Runs work, which must touch no widget, on a thread of its own while this thread waits for
    // it, and gives what it gives. While it waits, this thread handles the window system's events
    // with the stretch's input dropped, so that nothing is handled in the middle of the work but
    // Esc; the wait cursor shows once the stretch has lasted LongBusy, the notice once it has
    // lasted NoticeBusy. Timers and queued calls still run meanwhile: one that would use what the
    // work uses (the window's engine) asks BusyInputFilter::busy() first and waits its turn.
    template <typename Work> std::invoke_result_t<Work> run(Work &&work)
    {
        QEventLoop loop;
        std::atomic<bool> over = false;
        std::packaged_task<std::invoke_result_t<Work>()> task([&work, &loop, &over] {
            const WakeAtEnd wake { loop, over };
            return std::invoke(std::forward<Work>(work));
        });
        auto result = task.get_future();
        RunOnWorker([&task] { task(); });
        if (result.wait_for(QuickWork) != std::future_status::ready)
            waitFor(loop, over);
        return result.get();
    }

private:
    // Ends the wait of the window's thread once the work is over, however it ends.
    struct WakeAtEnd {
        QEventLoop &loop;
        std::atomic<bool> &over;
        ~WakeAtEnd();
    };
    // So long the window's thread only waits for the work, handling no event: most evaluations
    // and plots are over by then, and need no stop.
    static constexpr std::chrono::milliseconds QuickWork { 30 };
    void waitFor(QEventLoop &loop, const std::atomic<bool> &over);

    BusyInputFilter &m_input;
    QElapsedTimer m_since;
    script::ScriptControl *m_engine = nullptr;
    bool m_waitCursor = false;
};

} // namespace shell
