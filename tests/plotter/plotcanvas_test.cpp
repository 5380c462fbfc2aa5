#include "plotter/plotcanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

const QRgb White = qRgb(255, 255, 255);

// The inked pixels' bounding box; empty when nothing is inked.
QRect ink(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                box |= QRect(x, y, 1, 1);
    return box;
}

class PlotCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas.setGeometry(0, 0, 537, 281);
        canvas.clear();
        canvas.setScale(-10, 2, 10, -2);
    }

    plotter::PlotCanvas canvas;
};

TEST_F(PlotCanvasTest, DrawingAreaIsTheInsideOfTheBorder)
{
    const QSize area = canvas.contentsRect().size();
    EXPECT_EQ(canvas.image().size(), area);
    EXPECT_LT(area.width(), 537);
    EXPECT_LT(area.height(), 281);
    EXPECT_EQ(canvas.pixelOf(-10, 2), QPoint(0, 0));
    // The right and bottom edges are the first pixels outside the area.
    EXPECT_EQ(canvas.pixelOf(10, -2), QPoint(area.width(), area.height()));
    EXPECT_EQ(canvas.pixelOf(0, 0), QPoint(area.width() / 2, area.height() / 2));
    EXPECT_EQ(ink(canvas.image()), QRect());
}

TEST(PlotCanvas, UntilAScaleIsSetTheUnitIsTheTwip)
{
    plotter::PlotCanvas canvas;
    canvas.setGeometry(0, 0, 537, 281);
    EXPECT_EQ(canvas.pixelOf(150, 300), QPoint(10, 20));
}

TEST_F(PlotCanvasTest, WhatFallsOutsideIsClipped)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float outside[][2] = { { 10, 0 }, { 0, -2 }, { -10.01f, 0 }, { 0, 2.01f }, { 1e30f, 1 },
        { -1e30f, -1e30f }, { inf, 0 }, { 0, -inf }, { nan, 0 }, { 0, nan } };
    for (const auto &p : outside)
        canvas.setPoint(p[0], p[1]);
    EXPECT_EQ(ink(canvas.image()), QRect());

    canvas.setPoint(9.99f, -1.99f);
    EXPECT_EQ(ink(canvas.image()), QRect(canvas.pixelOf(9.99f, -1.99f), QSize(1, 1)));

    // A line from far outside to far outside crosses the whole area.
    canvas.clear();
    canvas.drawLine(-1e30f, 1, 1e30f, 1);
    const int row = canvas.pixelOf(0, 1).y();
    EXPECT_EQ(ink(canvas.image()), QRect(0, row, canvas.image().width(), 1));
}

TEST_F(PlotCanvasTest, TextHangsFromTheCurrentPositionAndLeavesTheGroundShowing)
{
    // The line ends at the origin, which becomes the current position for the text.
    const QPoint origin = canvas.pixelOf(0, 0);
    const int row = origin.y() + QFontMetrics(canvas.font()).ascent() / 2;
    const float y = 2 - (row + 0.5f) * 4 / canvas.image().height();
    canvas.drawLine(-10, y, 10, y);
    canvas.drawLine(5, 1, 0, 0);
    const QImage before = canvas.image().copy();
    canvas.printText(QStringLiteral("   8"));

    QRect glyphs;
    for (int yy = 0; yy < before.height(); ++yy)
        for (int xx = 0; xx < before.width(); ++xx)
            if (canvas.image().pixel(xx, yy) != before.pixel(xx, yy))
                glyphs |= QRect(xx, yy, 1, 1);
    ASSERT_FALSE(glyphs.isEmpty());
    const QFontMetrics metrics(canvas.font());
    const int blanks = metrics.horizontalAdvance(QStringLiteral("   "));
    EXPECT_GE(glyphs.left(), origin.x() + blanks - 1);
    EXPECT_GE(glyphs.top(), origin.y());
    EXPECT_LE(glyphs.bottom(), origin.y() + metrics.height());
    // Under the blanks the line is still there: only glyphs are painted.
    for (int x = origin.x(); x < origin.x() + blanks - 1; ++x)
        EXPECT_NE(canvas.image().pixel(x, row), White) << x;
}

TEST_F(PlotCanvasTest, ClearErasesEverything)
{
    canvas.drawLine(-10, 2, 10, -2);
    canvas.setPoint(1, 1);
    canvas.printText(QStringLiteral("123"));
    ASSERT_FALSE(ink(canvas.image()).isEmpty());
    canvas.clear();
    EXPECT_EQ(ink(canvas.image()), QRect());
}

// Points and the lines of the axes, painted again onto another image, cover exactly the pixels
// that the canvas set.
TEST_F(PlotCanvasTest, ThePicturePaintedAgainCoversThePixelsOfTheImage)
{
    EXPECT_TRUE(canvas.hasPicture());
    canvas.drawLine(-10, 0, 10, 0);
    canvas.drawLine(-1e30f, 1.5f, 1e30f, 1.5f);
    canvas.drawLine(3, 2, 3, -2);
    canvas.drawLine(-9, -1e30f, -9, 1e30f);
    for (float x = -9.9f; x < 10; x += 0.37f)
        canvas.setPoint(x, x / 6);
    canvas.setPoint(20, 0);

    QImage painted(canvas.image().size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(canvas.image().devicePixelRatio());
    painted.fill(Qt::green);
    {
        QPainter painter(&painted);
        canvas.paintPicture(painter);
    }
    EXPECT_EQ(painted, canvas.image());

    canvas.clear();
    painted.fill(Qt::green);
    {
        QPainter painter(&painted);
        canvas.paintPicture(painter);
    }
    EXPECT_EQ(ink(painted), QRect()) << "a clear empties the drawing";
}

TEST(PlotCanvas, HoldsNoPictureUntilItIsCleared)
{
    plotter::PlotCanvas canvas;
    canvas.setGeometry(0, 0, 537, 281);
    canvas.setScale(-10, 2, 10, -2);
    EXPECT_FALSE(canvas.hasPicture());
    canvas.clear();
    EXPECT_TRUE(canvas.hasPicture());
    // A new image for another size holds no picture.
    canvas.setGeometry(0, 0, 300, 200);
    canvas.setScale(-10, 2, 10, -2);
    EXPECT_FALSE(canvas.hasPicture());
}

} // namespace
