#include "shell/busyinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Counts the presses and menu events that reach it.
class Target : public QWidget {
public:
    int presses = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *) override { ++presses; }
    void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
};

class BusyInputTest : public ::testing::Test {
protected:
    // Whether a mouse press with this timestamp reaches the target.
    bool clickPasses(quint64 timestamp, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), button, button, Qt::NoModifier);
        press.setTimestamp(timestamp);
        return reaches(press);
    }
    bool keyPasses(quint64 timestamp, Qt::Key key, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        event.setTimestamp(timestamp);
        return reaches(event);
    }
    // Whether the target may keep a key from the shortcuts; a dropped one is taken from them.
    bool shortcutPasses(quint64 timestamp)
    {
        QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_F4, Qt::ControlModifier);
        event.setTimestamp(timestamp);
        event.ignore();
        return !QApplication::sendEvent(&target, &event) || !event.isAccepted();
    }
    // Whether a menu event, as the window system makes it, reaches the target.
    bool menuPasses(QContextMenuEvent::Reason reason)
    {
        QContextMenuEvent event(reason, QPoint(1, 1), QPoint(1, 1));
        const int before = target.menus;
        QApplication::sendEvent(&target, &event);
        return target.menus > before;
    }
    bool reaches(QEvent &event)
    {
        const int before = target.presses;
        QApplication::sendEvent(&target, &event);
        return target.presses > before;
    }

    // A busy stretch of at least 30 ms.
    void busyStretch()
    {
        filter.begin();
        QTest::qSleep(30);
        filter.end();
    }

    // Sends a key to the target, as the window system delivers it during a stretch.
    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(&target, &event);
        }
    }

    Target target;
    shell::BusyInputFilter filter { &target };
};

TEST_F(BusyInputTest, InputOfTheBusyStretchIsDroppedOnItsOwnClock)
{
    ASSERT_TRUE(clickPasses(1000)) << "the input that starts the stretch";
    busyStretch();
    struct Case {
        const char *what;
        quint64 timestamp;
        bool passes;
    };
    const Case cases[] = {
        { "a click during the stretch", 1005, false },
        { "a click at its end", 1029, false },
        { "a click long after it", 5000, true },
        { "a click without a timestamp", 0, true },
        { "a click from before it", 999, true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(clickPasses(c.timestamp), c.passes) << c.what;
    EXPECT_FALSE(keyPasses(1010, Qt::Key_Return)) << "a key during the stretch";
    EXPECT_TRUE(keyPasses(6000, Qt::Key_Return));
    EXPECT_FALSE(shortcutPasses(1020)) << "a shortcut during the stretch";
    EXPECT_TRUE(shortcutPasses(6001));
    EXPECT_TRUE(shortcutPasses(0)) << "a shortcut made by the program";

    // The next stretch starts at the last input that passed.
    busyStretch();
    EXPECT_FALSE(clickPasses(6010));
    EXPECT_TRUE(clickPasses(1010)) << "the earlier stretch is over";
    EXPECT_TRUE(clickPasses(9000));
}

TEST_F(BusyInputTest, WithoutInputBeforeItTheStretchDropsNothing)
{
    busyStretch();
    EXPECT_TRUE(clickPasses(5));
    EXPECT_TRUE(keyPasses(10, Qt::Key_Space));
}

// The mouse's menu event follows the press that made it, on the press's fate; the keyboard's is
// left to the Menu key's own press.
TEST_F(BusyInputTest, TheMenuOfADroppedRightClickIsDroppedWithIt)
{
    ASSERT_TRUE(clickPasses(1000));
    busyStretch();
    EXPECT_FALSE(clickPasses(1010, Qt::RightButton));
    EXPECT_FALSE(menuPasses(QContextMenuEvent::Mouse));
    EXPECT_TRUE(menuPasses(QContextMenuEvent::Keyboard));
    EXPECT_TRUE(clickPasses(9000, Qt::RightButton));
    EXPECT_TRUE(menuPasses(QContextMenuEvent::Mouse));
    EXPECT_TRUE(menuPasses(QContextMenuEvent::Mouse)) << "a menu asked for by the program itself";
}

TEST_F(BusyInputTest, AHeldEnterPressesOnce)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        EXPECT_TRUE(keyPasses(0, key)) << key;
        EXPECT_FALSE(keyPasses(0, key, true)) << key;
        EXPECT_FALSE(keyPasses(100, key, true)) << key;
    }
    EXPECT_TRUE(keyPasses(0, Qt::Key_A, true)) << "other keys repeat";
}

// A call run in the stretch gives its value; one that takes long shows the wait cursor until the
// stretch is over, a short one shows none; the input of the stretch is dropped after it.
TEST_F(BusyInputTest, ALongCallShowsTheWaitCursorForTheRestOfTheStretch)
{
    ASSERT_TRUE(clickPasses(1000));
    {
        shell::BusyStretch busy(filter);
        EXPECT_EQ(busy.run([] { return 7; }), 7);
        EXPECT_FALSE(busy.showsWaitCursor());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        const auto slow = [] {
            std::this_thread::sleep_for(2 * shell::LongBusy);
            return std::string("slow");
        };
        EXPECT_EQ(busy.run(slow), "slow");
        EXPECT_TRUE(busy.showsWaitCursor());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(clickPasses(1000 + shell::LongBusy.count()));
    EXPECT_TRUE(clickPasses(60'000));
}

// While work runs in the stretch, the window's thread handles events: keys, shortcuts and clicks
// that arrive meanwhile are dropped whatever their timestamp, and only Esc stops the work.
TEST_F(BusyInputTest, DuringTheWorkOnlyEscStopsIt)
{
    shell::BusyStretch busy(filter);
    std::atomic<bool> othersSent = false;
    QTimer::singleShot(0, [&] {
        sendKey(Qt::Key_A);
        sendKey(Qt::Key_Return);
        sendKey(Qt::Key_Escape, Qt::ControlModifier);
        sendKey(Qt::Key_Escape, Qt::AltModifier);
        EXPECT_FALSE(shortcutPasses(0)) << "no shortcut acts";
        EXPECT_FALSE(clickPasses(0));
        othersSent = true;
    });
    const auto untilStopped = [&othersSent, stop = busy.stopToken()] {
        while (!stop.stop_requested()) {
            if (othersSent)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    EXPECT_FALSE(busy.run(untilStopped)) << "other keys do not stop the work";
    EXPECT_FALSE(busy.stopped());
    EXPECT_EQ(target.presses, 0);

    othersSent = false;
    QTimer::singleShot(0, [this] { sendKey(Qt::Key_Escape); });
    EXPECT_TRUE(busy.run(untilStopped));
    EXPECT_TRUE(busy.stopped());
    EXPECT_EQ(target.presses, 0) << "Esc is dropped as well";
}

// Once the stretch has lasted NoticeBusy, the window says that it computes and that Esc stops
// it, also where the focus is for a screen reader; the notice goes with the stretch.
TEST_F(BusyInputTest, ALongStretchSaysThatEscStopsIt)
{
    target.resize(400, 300);
    auto *focused = new QLineEdit(&target);
    focused->setAccessibleDescription(QStringLiteral("своё описание"));
    target.show();
    QApplication::setActiveWindow(&target);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&target));
    focused->setFocus();
    QString said, saidAtFocus;
    {
        shell::BusyStretch busy(filter);
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&] {
            const QLabel *notice = filter.notice();
            if (!notice || !notice->isVisible())
                return;
            said = notice->text();
            saidAtFocus = focused->accessibleDescription();
            EXPECT_TRUE(QRect(QPoint(), target.size()).contains(notice->geometry()));
            EXPECT_EQ(notice->accessibleName(), said);
            look.stop();
            sendKey(Qt::Key_Escape);
        });
        look.start();
        busy.run([stop = busy.stopToken()] {
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        EXPECT_TRUE(busy.showsWaitCursor());
    }
    EXPECT_EQ(said.toStdString(), "Идёт вычисление… Esc — прервать");
    EXPECT_EQ(saidAtFocus, said);
    EXPECT_EQ(focused->accessibleDescription().toStdString(), "своё описание");
    ASSERT_NE(filter.notice(), nullptr);
    EXPECT_FALSE(filter.notice()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
