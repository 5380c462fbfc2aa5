#include "shell/designform.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

namespace {

using design::Control;
using design::Kind;

const Control Controls[] = {
    { Kind::Button, "Command1", "Сумма", 120, 120, 1815, 375, {}, 0 },
    { Kind::Button, "Command2", "ВВЕСТИ В СТЕПЕНЬ ВСЕ ВЫРАЖЕНИЕ НА ДИСПЛЕЕ", 120, 600, 1815, 855,
        {}, 1 },
};

class DesignButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        design::buildControls(&surface, Controls);
        surface.show();
        QApplication::setActiveWindow(&surface);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&surface));
    }

    QPushButton *button(const char *name) { return control<QPushButton>(&surface, name); }

    // The inside of the style's border.
    static QRect face(QPushButton *b)
    {
        QStyleOptionButton option;
        option.initFrom(b);
        const int border = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b);
        return b->rect().adjusted(border, border, -border, -border);
    }

    design::DesignSurface surface { "Form1", "Test", 2200, 1600 };
};

TEST_F(DesignButtonTest, EnterPressesTheFocusedButtonAsSpaceDoes)
{
    QPushButton *sum = button("Command1");
    sum->setFocus();
    QSignalSpy clicks(sum, &QPushButton::clicked);
    QTest::keyClick(sum, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(sum, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyClick(sum, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);

    // A held Enter presses once; Enter with a modifier and other keys press nothing.
    QTest::sendKeyEvent(QTest::KeyAction::Press, sum, Qt::Key_Return, '\r', Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(sum, &repeat);
    QTest::sendKeyEvent(QTest::KeyAction::Release, sum, Qt::Key_Return, '\r', Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 4);
    QTest::keyClick(sum, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(sum, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 4);
    // The focus stays where it was.
    EXPECT_EQ(QApplication::focusWidget(), sum);
}

TEST_F(DesignButtonTest, ButtonsAreFlatInTheirOwnColourInsideTheStylesBorder)
{
    for (const char *name : { "Command1", "Command2" }) {
        SCOPED_TRACE(name);
        QPushButton *b = button(name);
        const QImage shot = b->grab().toImage();
        const QRect inside = face(b);
        // A strip along the left of the face and one along its top, clear of the caption: one
        // colour, the button's own, where the style would lay its gradient.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x < inside.left() + 3; ++x)
                ASSERT_EQ(shot.pixelColor(x, y), design::LightGrey) << x << ", " << y;
        for (int x = inside.left(); x <= inside.right(); ++x)
            ASSERT_EQ(shot.pixelColor(x, inside.top()), design::LightGrey) << x;
        // The style's border is still there.
        EXPECT_NE(shot.pixelColor(0, b->height() / 2), design::LightGrey);
        EXPECT_NE(shot.pixelColor(b->width() / 2, b->height() - 1), design::LightGrey);
    }
    // A pressed button shows it.
    QPushButton *sum = button("Command1");
    sum->setDown(true);
    const QImage pressed = sum->grab().toImage();
    sum->setDown(false);
    const QPoint inFace = face(sum).topLeft() + QPoint(1, 1);
    EXPECT_LT(pressed.pixelColor(inFace).lightness(), design::LightGrey.lightness());
}

} // namespace
