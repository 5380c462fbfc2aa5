#include "app/mainwindow.h"

#include "shell/twips.h"
#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

namespace {

using Tool = MainWindow::Tool;

QString captionAfterTick(MainWindow &window)
{
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    EXPECT_NE(timer, nullptr);
    QSignalSpy tick(timer, &QTimer::timeout);
    // The wait ends at the tick; its bound is far beyond any delay of a busy machine.
    EXPECT_TRUE(tick.wait(60000));
    return window.windowTitle();
}

TEST(MainWindow, CaptionIsTheProductNameUntilTheFirstTick)
{
    MainWindow window;
    EXPECT_EQ(window.objectName(), "p");
    EXPECT_EQ(window.windowTitle(), "ЗАВИРЕКС");
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
}

TEST(MainWindow, ClockShowsTheTimeOfDayOnATwentyFourHourClock)
{
    struct Case {
        QTime time;
        const char *caption;
    };
    const Case cases[] = {
        { QTime(21, 15, 0), "ЗАВИРЕКС: 21:15:00" },
        { QTime(0, 0, 0), "ЗАВИРЕКС: 00:00:00" },
        { QTime(9, 5, 7), "ЗАВИРЕКС: 09:05:07" },
        { QTime(23, 59, 59), "ЗАВИРЕКС: 23:59:59" },
    };
    MainWindow window;
    for (const Case &c : cases) {
        window.setTimeSource([t = c.time] { return t; });
        EXPECT_EQ(captionAfterTick(window), QString::fromUtf8(c.caption));
    }
    // Rebuilt from the base caption at every tick: it never grows.
    EXPECT_EQ(captionAfterTick(window), "ЗАВИРЕКС: 23:59:59");
}

TEST(MainWindow, MenusCarryTheirDesignNamesAndCaptions)
{
    MainWindow window;
    const std::pair<const char *, const char *> actions[] = {
        { "Kal", "КАЛЬКУЛЯТОР" },
        { "jik", "&ВЫЧИСЛИТЕЛЬ ФОРМУЛ" },
        { "mnuNewGrafic", "&МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ" },
        { "mnuExit", "&ВЫХОД" },
        { "About", "&О ПРОГРАММЕ" },
    };
    for (const auto &[name, caption] : actions) {
        auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(control<QMenu>(&window, "file")->title(), "&ЗАПУСК");
    EXPECT_EQ(control<QMenu>(&window, "About2")->title(), "&ИНФО");
}

TEST(MainWindow, StartShowsTheCalculatorActive)
{
    MainWindow window;
    window.start();
    ASSERT_EQ(window.mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow *active = window.mdiArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->widget()->objectName(), "Form1");
    EXPECT_TRUE(window.isVisible());
}

TEST(MainWindow, EachToolExistsAtMostOnceAndIsBuiltAnewAfterClosing)
{
    MainWindow window;
    window.show();
    for (Tool tool : { Tool::Calculator, Tool::Formula, Tool::Plotter }) {
        QPointer<QMdiSubWindow> first = window.openTool(tool);
        QWidget *content = first->widget();
        EXPECT_EQ(window.openTool(tool), first.data());
        EXPECT_EQ(first->widget(), content);
        EXPECT_EQ(window.mdiArea()->activeSubWindow(), first.data());
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        QMdiSubWindow *second = window.openTool(tool);
        EXPECT_NE(second, nullptr);
        EXPECT_EQ(window.mdiArea()->subWindowList().count(second), 1);
    }
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 3);
}

TEST(MainWindow, OpeningBringsAnExistingToolToTheFront)
{
    MainWindow window;
    window.show();
    QMdiSubWindow *calculator = window.openTool(Tool::Calculator);
    window.openTool(Tool::Formula);
    EXPECT_NE(window.mdiArea()->activeSubWindow(), calculator);
    EXPECT_EQ(window.openTool(Tool::Calculator), calculator);
    EXPECT_EQ(window.mdiArea()->activeSubWindow(), calculator);
}

TEST(MainWindow, ExitClosesEveryToolWindowWithoutAQuestion)
{
    MainWindow window;
    window.start();
    QList<QPointer<QMdiSubWindow>> tools;
    for (Tool tool : { Tool::Calculator, Tool::Formula, Tool::Plotter })
        tools.append(window.openTool(tool));
    control<QAction>(&window, "mnuExit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.isVisible());
    for (const auto &tool : tools)
        EXPECT_TRUE(tool.isNull());
}

TEST(MainWindow, ClientAreaHasTheDesignSizeAndGreyBackground)
{
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.mdiArea()->size(), shell::twipsSize(9810, 7155));
    EXPECT_EQ(window.mdiArea()->background().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

// The client area opens at its design place on the screen, moved only along an axis where the
// window with its frame would leave the screen, and as far as the screen's edge.
TEST(MainWindow, OpensAtItsDesignPlaceKeptOnTheScreen)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(available.contains(frame));
    const QPoint client = window.mdiArea()->mapToGlobal(QPoint(0, 0));
    const QPoint design = window.screen()->geometry().topLeft() + shell::twipsPoint(3060, 2100);
    const QPoint rightBottomFrame(
        frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
    const QPoint designEnd = design + QPoint(window.width(), window.mdiArea()->height())
        + rightBottomFrame - QPoint(1, 1);
    if (designEnd.x() <= available.right())
        EXPECT_EQ(client.x(), design.x());
    else
        EXPECT_EQ(frame.right(), available.right());
    if (designEnd.y() <= available.bottom())
        EXPECT_EQ(client.y(), design.y());
    else
        EXPECT_EQ(frame.bottom(), available.bottom());
}

// A style whose tool window title bars are tall, as a desktop's large title font makes them.
class TallTitleBars : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TitleBarHeight ? value + 120 : value;
    }
};

// At first start, beside the calculator, every tool window opens whole in the client area, with
// no scroll bar, at its design size, whatever frame the style draws round it; with the design's
// frames the client area keeps its design size.
TEST(MainWindow, EveryToolWindowOpensWholeInTheClientArea)
{
    const QString styleName = QApplication::style()->name();
    for (const bool tall : { false, true }) {
        SCOPED_TRACE(tall ? "tall title bars" : "the style's own frames");
        if (tall)
            QApplication::setStyle(new TallTitleBars(QStyleFactory::create(styleName)));
        for (const Tool tool : { Tool::Formula, Tool::Plotter }) {
            MainWindow window;
            window.start();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            if (!tall) {
                EXPECT_EQ(window.mdiArea()->size(), shell::twipsSize(9810, 7155));
            }
            QMdiSubWindow *sub = window.openTool(tool);
            QCoreApplication::processEvents();
            const QRect client = window.mdiArea()->viewport()->rect();
            EXPECT_TRUE(client.contains(sub->geometry()))
                << sub->widget()->objectName().toStdString() << " at " << sub->geometry().top()
                << "+" << sub->geometry().height() << " in " << client.height();
            // The plotter's window grows: a frame whose title bar wants more width than the
            // design's gives it more.
            if (tool == Tool::Plotter)
                EXPECT_TRUE(sub->widget()->size().expandedTo(sub->widget()->minimumSize())
                    == sub->widget()->size());
            else
                EXPECT_EQ(sub->widget()->size(), sub->widget()->minimumSize());
            EXPECT_FALSE(window.mdiArea()->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(window.mdiArea()->verticalScrollBar()->isVisible());
        }
    }
    QApplication::setStyle(styleName);
}

TEST(MainWindow, ClientAreaScrollsWhenAChildExtendsBeyondIt)
{
    MainWindow window;
    window.show();
    QMdiSubWindow *sub = window.openTool(Tool::Calculator);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.mdiArea()->horizontalScrollBar()->isVisible());
    sub->move(window.mdiArea()->viewport()->width() - 20, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.mdiArea()->horizontalScrollBar()->isVisible());
}

// The plotter's window grows (tests/plotter/plotgrow_test.cpp); the others keep the design's frame.
TEST(MainWindow, ToolWindowsHaveAFixedFrameWithACloseBoxOnly)
{
    MainWindow window;
    window.show();
    for (Tool tool : { Tool::Calculator, Tool::Formula }) {
        QMdiSubWindow *sub = window.openTool(tool);
        const Qt::WindowFlags flags = sub->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    }
}

// The keyboard through the real window: every tool open, the frame active.
class MainWindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.start();
        for (Tool tool : { Tool::Formula, Tool::Plotter, Tool::Calculator })
            main.openTool(tool);
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    QString activeTool() const
    {
        QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }
    QMenu *openMenu() const { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
    static void press(
        int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
    {
        QTest::sendKeyEvent(
            QTest::Press, QApplication::focusWidget(), Qt::Key(key), text, modifiers);
        QTest::sendKeyEvent(
            QTest::Release, QApplication::focusWidget(), Qt::Key(key), text, modifiers);
    }

    MainWindow main;
};

TEST_F(MainWindowKeys, CtrlF6AndCtrlShiftF6GoRoundTheToolWindows)
{
    const auto visit = [this](Qt::KeyboardModifiers modifiers) {
        QStringList visited { activeTool() };
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
            visited.append(activeTool());
            // The focus goes along into the window that becomes active.
            EXPECT_TRUE(
                main.mdiArea()->activeSubWindow()->isAncestorOf(QApplication::focusWidget()));
        }
        return visited;
    };
    const QStringList forward = visit(Qt::ControlModifier);
    EXPECT_EQ(QSet<QString>(forward.begin(), forward.end()).size(), 3);
    EXPECT_EQ(forward.first(), forward.last());
    QStringList backward = visit(Qt::ControlModifier | Qt::ShiftModifier);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
}

TEST_F(MainWindowKeys, CtrlF4ClosesTheActiveToolWindowOnly)
{
    QPointer<QMdiSubWindow> calculator = main.mdiArea()->activeSubWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 2);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(MainWindowKeys, F10MovesTheFocusToTheMenuBar)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), "file");
    // Along the bar to the next menu.
    QTest::keyClick(openMenu(), Qt::Key_Right);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), "About2");
}

// Alt and the key of the letter in the Russian layout, pressed while a Latin layout is active,
// opens the menu instead of typing into the box; the item's letter then picks the item.
TEST_F(MainWindowKeys, AccessKeysWorkUnderTheLatinLayout)
{
    auto *first = control<QLineEdit>(main.mdiArea()->activeSubWindow()->widget(), "Text1");
    first->setFocus();
    struct Case {
        Qt::Key key;
        const char *text;
        const char *menu;
    };
    const Case cases[] = {
        { Qt::Key_P, "p", "file" }, // З of «ЗАПУСК»
        { Qt::Key_B, "b", "About2" }, // И of «ИНФО»
    };
    for (const Case &c : cases) {
        press(c.key, Qt::AltModifier, QString::fromLatin1(c.text));
        ASSERT_NE(openMenu(), nullptr) << c.menu;
        EXPECT_EQ(openMenu()->objectName(), c.menu);
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        if (openMenu())
            QTest::keyClick(openMenu(), Qt::Key_Escape);
        EXPECT_EQ(openMenu(), nullptr);
    }
    EXPECT_EQ(first->text(), "");

    // М of «МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ» under the key V.
    press(Qt::Key_P, Qt::AltModifier, QStringLiteral("p"));
    ASSERT_NE(openMenu(), nullptr);
    QTest::keyClick(openMenu(), Qt::Key_V, Qt::NoModifier, 'v');
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(activeTool(), "Forma");
}

TEST_F(MainWindowKeys, AccessKeysOfTheRussianLayoutAndLatinTypingStayAsTheyWere)
{
    auto *first = control<QLineEdit>(main.mdiArea()->activeSubWindow()->widget(), "Text1");
    first->setFocus();
    // The Cyrillic letters themselves, as the Russian layout sends them.
    press(u'З', Qt::AltModifier, QStringLiteral("з"));
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), "file");
    QTest::sendKeyEvent(
        QTest::Click, openMenu(), Qt::Key(u'М'), QStringLiteral("м"), Qt::NoModifier);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(activeTool(), "Forma");

    // Latin letters without Alt are typed, as always.
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("pb"));
    EXPECT_EQ(first->text(), "pb");
    EXPECT_EQ(openMenu(), nullptr);
}

} // namespace
