#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

class QInputEvent;
class QWidget;

namespace shell {

// Drops the mouse buttons and keys that reached the watched widgets while the window was busy:
// the window system keeps the input of a long plot or evaluation waiting and delivers it when the
// window is free again, where every click would act once more. The busy stretch is measured on the
// events' own clock, from the timestamp of the last input seen before it began, for as long as it
// lasted; input without a timestamp (0: made by the program itself) always passes. The menu event
// that a dropped mouse button makes is dropped with it, so that a right click that waited opens no
// menu. An auto-repeated Enter is dropped as well, so that a held key acts once. Mouse moves and
// the wheel always pass, and count as input seen.
class BusyInputFilter : public QObject {
public:
    explicit BusyInputFilter(QObject *parent = nullptr);

    void watch(QWidget *widget);
    // The busy stretch begins.
    void begin();
    // The busy stretch is over: from now on, the input that came during it is dropped.
    void end();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the input came during the last busy stretch; input that passes is the last seen.
    bool cameWhileBusy(const QInputEvent &event);

    quint64 m_lastSeen = 0; // the timestamp of the last input that passed
    quint64 m_busyFrom = 0;
    quint64 m_busyUntil = 0; // 0 while no stretch is known
    QElapsedTimer m_busy;
    bool m_buttonDropped = false; // the last mouse button event was dropped
};

// How long a window is busy before it shows the wait cursor.
inline constexpr std::chrono::milliseconds LongBusy { 150 };

// A window's stretch of busy time: the wait cursor once it is asked for, and the input that
// arrives meanwhile dropped; both end with the stretch, however it ends.
class BusyStretch {
public:
    explicit BusyStretch(BusyInputFilter &input);
    ~BusyStretch();
    BusyStretch(const BusyStretch &) = delete;
    BusyStretch &operator=(const BusyStretch &) = delete;

    void showWaitCursor();
    bool showsWaitCursor() const { return m_waitCursor; }

    // Runs work, which must touch no widget, on a thread of its own while this thread waits for
    // it, and gives what it gives: one call of unknown length, such as an evaluation, shows the
    // wait cursor once it has taken LongBusy. The window stays blocked as before, so that no
    // input is handled in the middle of the work.
    template <typename Work> std::invoke_result_t<Work> run(Work &&work)
    {
        auto result = std::async(std::launch::async, std::forward<Work>(work));
        if (result.wait_for(LongBusy) == std::future_status::timeout)
            showWaitCursor();
        return result.get();
    }

private:
    BusyInputFilter &m_input;
    bool m_waitCursor = false;
};

} // namespace shell
