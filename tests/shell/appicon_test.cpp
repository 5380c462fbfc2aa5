#include "app/mainwindow.h"
#include "shell/appicon.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <cstdlib>

namespace {

// The mean difference per channel between two pictures of the same size, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

TEST(ApplicationIcon, OffersTheWindowSystemThreeSmallSizes)
{
    const QList<QSize> expected { { 16, 16 }, { 32, 32 }, { 48, 48 } };
    EXPECT_EQ(shell::applicationIcon().availableSizes(), expected);
}

// The installed PNGs are rendered from the same SVG by another renderer (resources/render-icons):
// Qt's drawing of it must look the same, not merely be non-empty.
TEST(ApplicationIcon, DrawsTheSvgAsTheInstalledPicturesShowIt)
{
    const QIcon icon = shell::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        const QImage installed(QStringLiteral(ZAVIREX_ICON_DIR "/zavirex-%1.png").arg(size));
        ASSERT_EQ(installed.size(), image.size());
        EXPECT_LT(meanDifference(image, installed), 6.0);
    }
}

TEST(ApplicationIcon, AskedForARectangleDrawsASquare)
{
    EXPECT_EQ(shell::applicationIcon().actualSize(QSize(48, 20)), QSize(20, 20));
    EXPECT_EQ(shell::applicationIcon().pixmap(QSize(48, 20)).size(), QSize(20, 20));
}

TEST(ApplicationIcon, ADisabledIconIsGreyed)
{
    const QIcon icon = shell::applicationIcon();
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), normal.size());
    EXPECT_GT(meanDifference(normal, disabled), 10.0);
    // The same drawing twice: the second comes from what the icon keeps.
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).cacheKey(), icon.pixmap(QSize(32, 32)).cacheKey());
}

TEST(ApplicationIcon, EveryWindowShowsTheProgramsIcon)
{
    MainWindow window;
    const qint64 programIcon = QApplication::windowIcon().cacheKey();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(window.windowIcon().cacheKey(), programIcon);
    for (const auto tool :
        { MainWindow::Tool::Calculator, MainWindow::Tool::Formula, MainWindow::Tool::Plotter }) {
        const QMdiSubWindow *sub = window.openTool(tool);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->windowIcon().cacheKey(), programIcon)
            << sub->widget()->objectName().toStdString();
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.zavirex");
}

} // namespace
