// Runs on a small screen of a high device pixel ratio (the offscreen platform's configuration
// file, given by the test's environment): the plot is drawn in device pixels and every window
// lies on the screen.

#include "about/aboutdialog.h"
#include "app/mainwindow.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotwindow.h"
#include "shell/twips.h"

#include "tests/support/plotfixture.h"
#include "tests/support/svgfile.h"
#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

class HighDensityTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override
    {
        main.start();
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        ASSERT_GT(main.devicePixelRatio(), 1) << "the test's screen is not of a high density";
    }

    void openPlotter() { PlotFixture::openPlotter(main); }

    // The columns far from the y axis and its labels, where only the axes and the curve ink.
    QList<int> openColumns() const
    {
        QList<int> columns;
        const int margin = int(40 * canvas->devicePixelRatio());
        for (int x = 0; x < image().width(); ++x)
            if (std::abs(x - column(0)) > margin)
                columns.append(x);
        return columns;
    }

    MainWindow main;
};

TEST_F(HighDensityTest, TheCanvasImageHoldsEveryDevicePixelOfTheArea)
{
    openPlotter();
    const qreal ratio = canvas->devicePixelRatio();
    const QSize area = canvas->contentsRect().size();
    EXPECT_EQ(image().devicePixelRatio(), ratio);
    EXPECT_EQ(image().size(), (QSizeF(area) * ratio).toSize());
    EXPECT_NEAR(image().deviceIndependentSize().width(), area.width(), 1);
    EXPECT_NEAR(image().deviceIndependentSize().height(), area.height(), 1);
}

TEST_F(HighDensityTest, TheCurveAndTheAxesAreOneDevicePixelWide)
{
    openPlotter();
    plot(QStringLiteral("1"));
    const int curve = row(1), axis = row(0);
    for (int x : openColumns()) {
        ASSERT_TRUE(inked(x, curve)) << x;
        ASSERT_FALSE(inked(x, curve - 1)) << x;
        ASSERT_FALSE(inked(x, curve + 1)) << x;
        // The labels of the x axis hang below it; above it the canvas is white.
        ASSERT_TRUE(inked(x, axis)) << x;
        ASSERT_FALSE(inked(x, axis - 1)) << x;
    }
    // The y axis, away from the curve and the x axis; its labels stand to its right.
    for (int y = 0; y < image().height(); ++y) {
        if (std::abs(y - curve) < 2 || std::abs(y - axis) < 2)
            continue;
        ASSERT_TRUE(inked(column(0), y)) << y;
        ASSERT_FALSE(inked(column(0) - 1, y)) << y;
    }
    // A sample is one device pixel: a slow slope sets single pixels, not blocks of them.
    plot(QStringLiteral("1+x/100"));
    int points = 0;
    for (int x : openColumns())
        for (int y = row(1.1) - 2; y <= row(0.9) + 2; ++y)
            points += inked(x, y);
    EXPECT_LE(points, openColumns().size() * 3 / 2);
    EXPECT_GE(points, openColumns().size() * 9 / 10);
}

TEST_F(HighDensityTest, TheLabelsAreDrawnAtTheDeviceResolution)
{
    openPlotter();
    // Only a whole ratio puts each label pixel on one device pixel, which the check relies on.
    ASSERT_EQ(canvas->devicePixelRatio(), 2);
    plot(QStringLiteral("100"));
    // A picture made at one pixel per unit and scaled up would consist of uniform 2 × 2
    // blocks; the glyphs below the x axis must not.
    int mixed = 0;
    for (int y = (row(0) + 2) / 2 * 2; y + 1 < row(0) + 40; y += 2) {
        for (int x : openColumns()) {
            if (x % 2 || x + 1 >= image().width())
                continue;
            const QRgb p = image().pixel(x, y);
            mixed += image().pixel(x + 1, y) != p || image().pixel(x, y + 1) != p
                || image().pixel(x + 1, y + 1) != p;
        }
    }
    EXPECT_GT(mixed, 100);
}

TEST_F(HighDensityTest, TheScreenShowsTheImagePixelForPixel)
{
    openPlotter();
    plot(QStringLiteral("cos(x)"));
    const qreal ratio = canvas->devicePixelRatio();
    const QImage shot = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.devicePixelRatio(), ratio);
    const QPoint origin = (QPointF(canvas->contentsRect().topLeft()) * ratio).toPoint();
    const QImage shown = shot.copy(QRect(origin, image().size()));
    // At a fractional ratio the area's last device row and column may be cut by the border.
    const QRect compared = image().rect().adjusted(0, 0, -1, -1);
    int differing = 0;
    for (int y = compared.top(); y <= compared.bottom(); ++y)
        for (int x = compared.left(); x <= compared.right(); ++x)
            differing += shown.pixel(x, y) != image().pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The copy and the PNG hold the image at the device pixel ratio; the SVG is as large as the area
// in device-independent pixels and, painted at the ratio, inks what the image inks.
TEST_F(HighDensityTest, TheCopiedAndSavedPictureHoldsEveryDevicePixel)
{
    openPlotter();
    ASSERT_NE(plotter, nullptr);
    plot(QStringLiteral("cos(x)"));
    const QImage picture = image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(),
        (QSizeF(canvas->contentsRect().size()) * canvas->devicePixelRatio()).toSize());

    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString path;
    plotter->setSaveFileChooser([&path](QWidget *, const QString &, const QString &,
                                    const QString &, QString *) { return path; });
    auto *save = control<QAction>(plotter, "mnuSavePlot");
    ASSERT_NE(save, nullptr);
    path = folder.filePath(QStringLiteral("plot.png"));
    save->trigger();
    QImage saved;
    ASSERT_TRUE(saved.load(path));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture);

    path = folder.filePath(QStringLiteral("plot.svg"));
    save->trigger();
    const SvgFile svg = ReadSvgFile(path);
    ASSERT_EQ(svg.error, QString());
    const QStringList box = svg.viewBox.split(QLatin1Char(' '));
    ASSERT_EQ(box.size(), 4);
    EXPECT_NEAR(box[2].toDouble(), canvas->contentsRect().width(), 1);
    EXPECT_NEAR(box[3].toDouble(), canvas->contentsRect().height(), 1);
    const QImage painted = PaintSvgLike(path, image());
    ASSERT_EQ(painted.size(), picture.size());
    int ink = 0, differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inked = picture.pixel(x, y) != White;
            ink += inked;
            differing += inked != (painted.pixel(x, y) != White);
        }
    }
    EXPECT_LT(differing, ink / 10);
    // One device pixel wide, as in the image: the x axis inks its row and, but where the curve
    // crosses it, not the one above.
    for (int x : openColumns()) {
        ASSERT_NE(painted.pixel(x, row(0)), White) << x;
        ASSERT_EQ(painted.pixel(x, row(0) - 1) != White, inked(x, row(0) - 1)) << x;
    }
}

TEST_F(HighDensityTest, TheMainWindowAndTheAboutDialogLieOnTheScreen)
{
    const QRect screen = main.screen()->geometry();
    const QRect available = main.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(main.frameGeometry()));

    about::AboutDialog dialog(&main);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(available.contains(frame));
    EXPECT_EQ(dialog.size(), shell::twipsSize(5700, 5430));
    // Where the design place fits, the dialog keeps it; where it does not, it moves only as
    // far as the screen's edge.
    const QPoint design = screen.topLeft() + shell::twipsPoint(4995, 2685);
    const QPoint moved = dialog.geometry().topLeft() - design;
    const QMargins margins(dialog.geometry().left() - frame.left(),
        dialog.geometry().top() - frame.top(), frame.right() - dialog.geometry().right(),
        frame.bottom() - dialog.geometry().bottom());
    const QRect designFrame = QRect(design, dialog.size()) + margins;
    if (designFrame.right() <= available.right())
        EXPECT_EQ(moved.x(), 0);
    else
        EXPECT_EQ(frame.right(), available.right());
    if (designFrame.bottom() <= available.bottom())
        EXPECT_EQ(moved.y(), 0);
    else
        EXPECT_EQ(frame.bottom(), available.bottom());
}

} // namespace
