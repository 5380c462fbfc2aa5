#include "app/mainwindow.h"
#include "formula/formulawindow.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Takes a few hundred milliseconds, within the memory budget; the window's engine has no time-out
// in these tests, so that it runs to its end however busy the machine is.
const QString LongExpression = QStringLiteral(
    "Len(Replace(Replace(Replace(Space(2000000), \" \", \"ab\"), \"a\", \"cd\"), \"c\", \"e\"))");
const QString LongValue = QStringLiteral("6000000");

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

} // namespace
