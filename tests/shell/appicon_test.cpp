#include "shell/appicon.h"
#include "app/mainwindow.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

TEST(ApplicationIcon, HoldsEveryCompiledInSize)
{
    const QIcon icon = app::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The picture fills its square up to rounded corners: the centre is opaque.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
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
    EXPECT_EQ(QGuiApplication::desktopFileName(), "zavirex");
}

} // namespace
