// A plain click on the design's view with one formula draws the designed picture: the images
// beside this test were drawn by the plotter before it had views, grids or several graphs, at
// the device pixel ratio of the screen the test runs on (1 and 2).

#include "app/mainwindow.h"
#include "plotter/plotcanvas.h"

#include "tests/support/widgettest.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

namespace {

struct Picture {
    const char *formula;
    const char *name;
};

// A curve, a parabola below the axis on the left, a pole, half a curve and a syntax error.
const Picture Pictures[] = {
    { "cos(x)", "cos" },
    { "x^2", "square" },
    { "1/x", "reciprocal" },
    { "sqr(x)", "root" },
    { "cos(x", "failing" },
};

QString picturePath(const char *name, qreal ratio)
{
    return QDir(QStringLiteral(ZAVIREX_DESIGN_PICTURES))
        .filePath(QStringLiteral("%1-%2x.png").arg(QLatin1String(name)).arg(ratio));
}

TEST(DesignPicture, APlainClickDrawsTodaysPicturePixelForPixel)
{
    MainWindow main;
    main.show();
    QWidget *form = main.openTool(MainWindow::Tool::Plotter)->widget();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    auto *canvas = control<plotter::PlotCanvas>(form, "Pic");
    auto *formula = control<QLineEdit>(form, "T");
    ASSERT_TRUE(canvas && formula);
    const qreal ratio = canvas->devicePixelRatio();
    for (const Picture &p : Pictures) {
        SCOPED_TRACE(p.formula);
        MessageBoxCatcher catcher;
        formula->setText(QString::fromUtf8(p.formula));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
        QImage designed;
        ASSERT_TRUE(designed.load(picturePath(p.name, ratio)))
            << picturePath(p.name, ratio).toStdString();
        EXPECT_EQ(canvas->image().convertToFormat(QImage::Format_RGB32),
            designed.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
