#include "shell/busyinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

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
    void SetUp() override { filter.watch(&target); }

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

    Target target;
    shell::BusyInputFilter filter;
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

} // namespace
