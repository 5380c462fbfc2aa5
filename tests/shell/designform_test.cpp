#include "shell/designform.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

namespace {

using shell::Control;
using shell::Kind;

const Control Controls[] = {
    { Kind::Button, "Command1", "Сумма", 120, 120, 1815, 375, {}, 0 },
    { Kind::Button, "Command2", "ВВЕСТИ В СТЕПЕНЬ ВСЕ ВЫРАЖЕНИЕ НА ДИСПЛЕЕ", 120, 600, 1815, 855,
        {}, 1 },
};

class DesignButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::buildControls(&surface, Controls);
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

    // The darkest pixel of the button's contents, where its caption is drawn.
    static QColor darkestInCaption(QPushButton *b)
    {
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        const QImage shot = b->grab().toImage();
        QColor darkest = Qt::white;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = shot.pixelColor(x, y);
        return darkest;
    }

    shell::DesignSurface surface { "Form1", "Test", 2200, 1600 };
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
                ASSERT_EQ(shot.pixelColor(x, y), shell::LightGrey) << x << ", " << y;
        for (int x = inside.left(); x <= inside.right(); ++x)
            ASSERT_EQ(shot.pixelColor(x, inside.top()), shell::LightGrey) << x;
        // The style's border is still there.
        EXPECT_NE(shot.pixelColor(0, b->height() / 2), shell::LightGrey);
        EXPECT_NE(shot.pixelColor(b->width() / 2, b->height() - 1), shell::LightGrey);
    }
    // A pressed button shows it.
    QPushButton *sum = button("Command1");
    sum->setDown(true);
    const QImage pressed = sum->grab().toImage();
    sum->setDown(false);
    const QPoint inFace = face(sum).topLeft() + QPoint(1, 1);
    EXPECT_LT(pressed.pixelColor(inFace).lightness(), shell::LightGrey.lightness());
}

// Buttons with equal palettes draw from one shared panel; each still shows its own palette.
TEST_F(DesignButtonTest, EachButtonIsDrawnInItsOwnPaletteAndState)
{
    QPushButton *sum = button("Command1");
    const QColor enabledText = darkestInCaption(sum);
    sum->setEnabled(false);
    const QColor disabledText = darkestInCaption(sum);
    sum->setEnabled(true);
    EXPECT_GT(disabledText.lightness(), enabledText.lightness() + 40);
    EXPECT_EQ(darkestInCaption(sum), enabledText);

    // The same button after its colour has changed, at the size it was drawn before.
    const QColor other(0xC0, 0xD0, 0xF0);
    QPalette palette = sum->palette();
    palette.setColor(QPalette::Button, other);
    sum->setPalette(palette);
    const QImage shot = sum->grab().toImage();
    EXPECT_EQ(shot.pixelColor(face(sum).topLeft() + QPoint(1, 1)), other);
}

} // namespace
