#pragma once

#include "app/mainwindow.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotwindow.h"

#include "tests/support/widgettest.h"

#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <cmath>

// The plotter opened in a main window, and the canvas's pixels by the design's scale, for the
// tests that click the real window.
class PlotFixture {
protected:
    static constexpr QRgb White = 0xFFFFFFFF;

    // Opens a plotter window in main; its controls are then found by their design names.
    void openPlotter(MainWindow &main)
    {
        sub = main.openTool(MainWindow::Tool::Plotter);
        ASSERT_NE(sub, nullptr);
        form = sub->widget();
        plotter = dynamic_cast<plotter::PlotWindow *>(form);
        canvas = control<plotter::PlotCanvas>(form, "Pic");
        formula = control<QLineEdit>(form, "T");
        ASSERT_NE(plotter, nullptr);
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(formula, nullptr);
    }

    // Shows main with a plotter window open and active in it.
    void showPlotter(MainWindow &main)
    {
        main.show();
        openPlotter(main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    void plot(const QString &text)
    {
        formula->setText(text);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    }

    const QImage &image() const { return canvas->image(); }
    // The image pixel of a user point by the design's scale (-10, 2)-(10, -2).
    int column(double x) const { return int(std::floor((x + 10) * image().width() / 20)); }
    int row(double y) const { return int(std::floor((2 - y) * image().height() / 4)); }
    bool inked(int x, int y) const { return image().pixel(x, y) != White; }

    QMdiSubWindow *sub = nullptr;
    QWidget *form = nullptr;
    plotter::PlotWindow *plotter = nullptr;
    plotter::PlotCanvas *canvas = nullptr;
    QLineEdit *formula = nullptr;
};
