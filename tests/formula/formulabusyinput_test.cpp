#include "app/mainwindow.h"
#include "formula/formulawindow.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Takes a few hundred milliseconds, within the memory budget; the window's engine has no time-out
// in these tests, so that it runs to its end however busy the machine is.
const QString LongExpression = QStringLiteral(
    "Len(Replace(Replace(Replace(Space(2000000), \" \", \"ab\"), \"a\", \"cd\"), \"c\", \"e\"))");
const QString LongValue = QStringLiteral("6000000");

// Runs for a minute and more, with no time-out, unless it is stopped: each term takes tens of
// milliseconds, and the engine looks for a stop within each.
QString EndlessExpression()
{
    const QString term = QStringLiteral("Len(Replace(Space(4000000),\" \",\"ab\"))");
    QStringList terms;
    for (int i = 0; i < 1600; ++i)
        terms.append(term);
    return terms.join(u'+');
}

// Input as the window system delivers it once the window is free again: in the queue, each
// event with the time it was made.
class FormulaBusyInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.show();
        QMdiSubWindow *sub = main.openTool(MainWindow::Tool::Formula);
        ASSERT_NE(sub, nullptr);
        window = dynamic_cast<FormulaWindow *>(sub->widget());
        ASSERT_NE(window, nullptr);
        window->scriptControl().Timeout = -1;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        display = control<QLineEdit>(window, "Text1");
        answer = control<QPushButton>(window, "Command20");
        one = control<QPushButton>(window, "Command23");
        ASSERT_TRUE(display && answer && one);
    }

    static void postClick(QPushButton *button, quint64 timestamp)
    {
        const QPointF at = QRectF(button->rect()).center();
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            auto *event = new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event->setTimestamp(timestamp);
            QCoreApplication::postEvent(button, event);
        }
    }

    void postKey(Qt::Key key, const QString &text, quint64 timestamp)
    {
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            auto *event = new QKeyEvent(type, key, Qt::NoModifier, text);
            event->setTimestamp(timestamp);
            QCoreApplication::postEvent(display, event);
        }
    }

    MainWindow main;
    FormulaWindow *window = nullptr;
    QLineEdit *display = nullptr;
    QPushButton *answer = nullptr;
    QPushButton *one = nullptr;
};

// Clicks on «1» and «ОТВЕТ», a typed digit and Enter that came during a long evaluation, started
// by the button or by Enter, are not applied to its result; input made afterwards is.
TEST_F(FormulaBusyInputTest, InputThatCameDuringALongEvaluationIsDropped)
{
    struct Case {
        const char *what;
        bool byEnter;
    };
    quint64 start = 2'000'000;
    for (const Case c : { Case { "ОТВЕТ", false }, Case { "Enter", true } }) {
        SCOPED_TRACE(c.what);
        const std::size_t kept = window->history().size();
        display->setText(LongExpression);
        if (c.byEnter)
            postKey(Qt::Key_Return, QStringLiteral("\r"), start);
        else
            postClick(answer, start);
        postClick(one, start + 1);
        postClick(answer, start + 2);
        postKey(Qt::Key_5, QStringLiteral("5"), start + 3);
        postKey(Qt::Key_Return, QStringLiteral("\r"), start + 4);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(display->text().toStdString(), LongValue.toStdString());
        EXPECT_EQ(window->history().size(), kept + 1) << "evaluated once";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";

        postClick(one, start + 60'000);
        postKey(Qt::Key_5, QStringLiteral("5"), start + 60'001);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(display->text().toStdString(), LongValue.toStdString() + "15");
        postKey(Qt::Key_Return, QStringLiteral("\r"), start + 61'000);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(display->text().toStdString(), LongValue.toStdString() + "15");
        EXPECT_EQ(window->history().size(), kept + 2);
        start += 100'000;
    }
}

// Esc during an evaluation stops it at once: the display keeps its expression, nothing is
// recorded, and the window says that the evaluation was stopped. Esc goes into the event queue
// while the evaluation runs, which ends only when it is stopped.
TEST_F(FormulaBusyInputTest, EscStopsALongEvaluationAndKeepsTheDisplay)
{
    window->scriptControl().Timeout = -1;
    const QString endless = EndlessExpression();
    display->setText(endless);
    const std::size_t kept = window->history().size();
    MessageBoxCatcher catcher;
    QTimer::singleShot(0, display, [this] { QTest::keyClick(display, Qt::Key_Escape); });
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_TRUE(display->text() == endless);
    EXPECT_EQ(window->history().size(), kept);
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text.toStdString(), "Вычисление прервано");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The engine is free again: the next evaluation runs to its end.
    display->setText(QStringLiteral("2+3"));
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_EQ(display->text().toStdString(), "5");
}

// The keys of the frame and of every window, typed during a long evaluation, do nothing, then or
// afterwards: Ctrl+F4 does not close the formula calculator, Ctrl+F6 does not go to the
// calculator, F10 and the access keys open no menu, the digits reach neither window, and the
// frame's close box does not end the program under the evaluation.
TEST_F(FormulaBusyInputTest, TheFramesKeysAndTypingDuringAnEvaluationAreDropped)
{
    main.openTool(MainWindow::Tool::Calculator);
    QMdiSubWindow *formula = main.openTool(MainWindow::Tool::Formula);
    auto *calculatorText
        = control<QLineEdit>(main.openTool(MainWindow::Tool::Calculator)->widget(), "Text1");
    main.openTool(MainWindow::Tool::Formula);
    display->setFocus();
    window->scriptControl().Timeout = -1;
    const QString endless = EndlessExpression();
    display->setText(endless);
    MessageBoxCatcher catcher;
    struct Key {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
    };
    const Key keys[] = {
        { "Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, "" },
        { "Ctrl+F6", Qt::Key_F6, Qt::ControlModifier, "" },
        { "F10", Qt::Key_F10, Qt::NoModifier, "" },
        { "Alt+З", Qt::Key(0x0417), Qt::AltModifier, "з" },
        { "Alt+P, З under the Latin layout", Qt::Key_P, Qt::AltModifier, "p" },
        { "1", Qt::Key_1, Qt::NoModifier, "1" },
        { "2", Qt::Key_2, Qt::NoModifier, "2" },
        { "3", Qt::Key_3, Qt::NoModifier, "3" },
    };
    QStringList seen;
    QTimer::singleShot(0, display, [&] {
        for (const Key &k : keys) {
            for (const QTest::KeyAction action : { QTest::Press, QTest::Release })
                QTest::sendKeyEvent(action, QApplication::focusWidget(), k.key,
                    QString::fromUtf8(k.text), k.modifiers);
            if (QApplication::activePopupWidget() || main.mdiArea()->activeSubWindow() != formula)
                seen.append(QString::fromUtf8(k.what));
        }
        // The frame's close box, which the window system reports.
        main.windowHandle()->close();
        if (!main.isVisible())
            seen.append(QStringLiteral("the close box"));
        QTest::keyClick(display, Qt::Key_Escape);
    });
    QTest::keyClick(display, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(main.mdiArea()->subWindowList().size(), 2) << "no window was closed";
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), formula);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(main.menuBar()->activeAction(), nullptr);
    EXPECT_TRUE(display->text() == endless);
    EXPECT_EQ(calculatorText->text().toStdString(), "");
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text.toStdString(), "Вычисление прервано");

    // Afterwards the keys act again, once the frame is active after the message.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(display, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_NE(main.mdiArea()->activeSubWindow(), formula);
}

} // namespace
