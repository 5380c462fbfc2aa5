#include "app/mainwindow.h"
#include "plotter/abscissae.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotfilename.h"
#include "plotter/plotwindow.h"

#include "tests/support/localeguard.h"
#include "tests/support/svgfile.h"
#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sys/stat.h>

namespace {

const QRgb White = qRgb(255, 255, 255);

// The file dialog's stand-in: keeps what it was offered and answers with path, in the filter
// that names svgFilter's pattern when svg is set.
struct Chooser {
    QString path; // empty: the user cancels
    bool svg = false;
    int calls = 0;
    QString caption, proposed, offeredFilter;
    QStringList filters;
};

// Every file and folder under the folder, so that a test can see that nothing was left behind.
QStringList everythingIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    found.sort();
    return found;
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

class PlotMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.show();
        QMdiSubWindow *sub = main.openTool(MainWindow::Tool::Plotter);
        ASSERT_NE(sub, nullptr);
        window = dynamic_cast<plotter::PlotWindow *>(sub->widget());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        canvas = control<plotter::PlotCanvas>(window, "Pic");
        formula = control<QLineEdit>(window, "T");
        menu = control<QMenu>(window, "PicMenu");
        copy = control<QAction>(window, "mnuCopyPlot");
        save = control<QAction>(window, "mnuSavePlot");
        designView = control<QAction>(window, "mnuDesignView");
        grid = control<QAction>(window, "mnuGrid");
        trace = control<QAction>(window, "mnuTrace");
        points = control<QAction>(window, "mnuPoints");
        pointsList = control<QAction>(window, "mnuPointsList");
        ASSERT_TRUE(canvas && formula && menu && copy && save && designView && grid && trace
            && points && pointsList);
        ASSERT_TRUE(folder.isValid());
        window->setSaveFileChooser(
            [this](QWidget *parent, const QString &caption, const QString &proposed,
                const QString &filters, QString *selected) {
                EXPECT_EQ(parent, window);
                ++chooser.calls;
                chooser.caption = caption;
                chooser.proposed = proposed;
                chooser.filters = filters.split(QStringLiteral(";;"));
                chooser.offeredFilter = *selected;
                if (chooser.svg)
                    *selected = chooser.filters.filter(QStringLiteral("(*.svg)")).value(0);
                return chooser.path;
            });
    }

    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void plot(const QString &text)
    {
        formula->setText(text);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    }

    // A right click on the canvas as the window system brings it: to the main window, which
    // makes the menu event of the press.
    QMenu *rightClick()
    {
        const QPoint at = canvas->mapTo(&main, canvas->rect().center());
        QTest::mouseClick(main.windowHandle(), Qt::RightButton, {}, at);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    QMenu *menuKey()
    {
        canvas->setFocus(Qt::TabFocusReason);
        QTest::keyClick(canvas, Qt::Key_Menu);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // The entry chosen in the open menu by a click on it.
    void click(QAction *action)
    {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    QString file(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // The SVG, painted at the size of the canvas's image, inks every pixel of the axes and the
    // curve that the image inks; its labels' glyphs may be smoothed otherwise.
    void expectSameDrawing(const QString &path) const
    {
        const QImage &image = canvas->image();
        const QImage painted = PaintSvgLike(path, image);
        ASSERT_FALSE(painted.isNull());
        const auto inked
            = [](const QImage &picture, int x, int y) { return picture.pixel(x, y) != White; };
        int differing = 0, ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_NE(painted.pixel(x, y), UnpaintedSvg) << "the ground covers the area";
                ink += inked(image, x, y);
                differing += inked(image, x, y) != inked(painted, x, y);
            }
        }
        const QPoint origin = canvas->pixelOf(0, 0);
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(inked(painted, x, origin.y())) << "x axis at " << x;
        for (int y = 0; y < image.height(); ++y)
            ASSERT_TRUE(inked(painted, origin.x(), y)) << "y axis at " << y;
        for (const plotter::Abscissa &sample : plotter::Abscissae()) {
            const QPoint p = canvas->pixelOf(sample.x, float(std::cos(sample.value)));
            ASSERT_TRUE(inked(image, p.x(), p.y())) << sample.text;
            ASSERT_TRUE(inked(painted, p.x(), p.y())) << sample.text;
        }
        EXPECT_LT(differing, ink / 10);
    }

    testsupport::LocaleGuard regional;
    MainWindow main;
    plotter::PlotWindow *window = nullptr;
    plotter::PlotCanvas *canvas = nullptr;
    QLineEdit *formula = nullptr;
    QMenu *menu = nullptr;
    QAction *copy = nullptr;
    QAction *save = nullptr;
    QAction *designView = nullptr;
    QAction *grid = nullptr;
    QAction *trace = nullptr;
    QAction *points = nullptr;
    QAction *pointsList = nullptr;
    Chooser chooser;
    QTemporaryDir folder;
};

TEST_F(PlotMenuTest, TheRightButtonAndTheMenuKeyOpenTheMenuWhichWaitsForTheFirstPlot)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    for (const bool byMouse : { true, false }) {
        ASSERT_EQ(byMouse ? rightClick() : menuKey(), menu);
        ASSERT_EQ(menu->actions().size(), 10);
        EXPECT_EQ(menu->actions()[0], copy);
        EXPECT_EQ(menu->actions()[1], save);
        EXPECT_TRUE(menu->actions()[2]->isSeparator());
        EXPECT_EQ(menu->actions()[3], designView);
        EXPECT_EQ(menu->actions()[4], grid);
        EXPECT_TRUE(menu->actions()[5]->isSeparator());
        EXPECT_EQ(menu->actions()[6], trace);
        EXPECT_EQ(menu->actions()[7], points);
        EXPECT_EQ(menu->actions()[8], pointsList);
        EXPECT_EQ(menu->actions()[9]->objectName(), "mnuTable");
        EXPECT_EQ(menu->actions()[9]->text(), "Таблица &значений…");
        // Each with its access letter and, after the tab, the canvas's key that does the same.
        EXPECT_EQ(copy->text(), "&Копировать график\tCtrl+C");
        EXPECT_EQ(save->text(), "&Сохранить график…\tCtrl+S");
        EXPECT_EQ(designView->text(), "&Исходный масштаб\tHome");
        EXPECT_EQ(grid->text(), "Се&тка\tG");
        EXPECT_EQ(trace->text(), "Т&рассировка\tT");
        EXPECT_EQ(points->text(), "&Особые точки\tP");
        EXPECT_EQ(pointsList->text(), "С&писок особых точек…");
        EXPECT_FALSE(trace->isEnabled()) << "there is nothing to trace before the first plot";
        EXPECT_TRUE(trace->isCheckable());
        EXPECT_TRUE(points->isCheckable());
        EXPECT_FALSE(copy->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_TRUE(designView->isEnabled());
        EXPECT_TRUE(grid->isCheckable());
        EXPECT_FALSE(grid->isChecked()) << "the design has no grid";
        // A disabled entry does nothing.
        click(copy);
        click(save);
        menu->close();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(chooser.calls, 0);
    const QImage blank = canvas->image().copy();
    for (int x = 0; x < blank.width(); x += 7)
        ASSERT_EQ(blank.pixel(x, blank.height() / 2), White) << "the menu plots nothing";

    plot(QStringLiteral("cos(x)"));
    for (const bool byMouse : { true, false }) {
        ASSERT_EQ(byMouse ? rightClick() : menuKey(), menu);
        EXPECT_TRUE(copy->isEnabled());
        EXPECT_TRUE(trace->isEnabled());
        EXPECT_TRUE(save->isEnabled());
        // Opening the menu changes nothing else of the canvas.
        EXPECT_NE(canvas->image().pixel(0, canvas->image().height() / 2), White);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // A menu key with a modifier is none; Shift+F10 is the other menu key.
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Menu, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(canvas, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
}

// The copy is the canvas's image: the drawing area at the device pixel ratio, without the focus
// rectangle that the screen shows over it.
TEST_F(PlotMenuTest, CopyPutsTheCanvasImageOnTheClipboard)
{
    for (const QLocale &locale :
        { QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Russian) }) {
        regional.set(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // Plotted from the keyboard, the canvas shows its focus rectangle.
        formula->setText(QStringLiteral("sin(x)*1.5"));
        canvas->setFocus(Qt::TabFocusReason);
        QTest::keyClick(canvas, Qt::Key_Space);
        const QImage shown = rgb(canvas->grab().toImage().copy(canvas->contentsRect()));
        QGuiApplication::clipboard()->clear();
        ASSERT_EQ(menuKey(), menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.size(), canvas->image().size());
        EXPECT_EQ(copied.size(), canvas->contentsRect().size());
        EXPECT_EQ(rgb(copied), rgb(canvas->image()));
        EXPECT_NE(rgb(copied), shown) << "the screen shows the focus rectangle, the copy does not";

        // By the mouse, after another plot.
        plot(QStringLiteral("cos(x)"));
        ASSERT_EQ(rightClick(), menu);
        click(copy);
        EXPECT_EQ(rgb(QGuiApplication::clipboard()->image()), rgb(canvas->image()));
    }
}

TEST_F(PlotMenuTest, SaveOffersTheFormulaAsTheNameAndWritesThePngPixelForPixel)
{
    plot(QStringLiteral("cos(x)"));
    // The picture is that of the plotted formula, whatever T holds now.
    formula->setText(QStringLiteral("sin(x)"));
    chooser.path = file("plot.png");
    ASSERT_EQ(rightClick(), menu);
    click(save);
    ASSERT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.caption, "Сохранить график");
    EXPECT_EQ(QFileInfo(chooser.proposed).fileName(), "график cos(x).png");
    EXPECT_TRUE(QFileInfo(chooser.proposed).isAbsolute());
    ASSERT_EQ(chooser.filters.size(), 2);
    EXPECT_EQ(chooser.offeredFilter, chooser.filters[0]);
    EXPECT_TRUE(chooser.filters[0].endsWith("(*.png)"));
    EXPECT_TRUE(chooser.filters[1].endsWith("(*.svg)"));

    QImage saved;
    ASSERT_TRUE(saved.load(chooser.path, "png"));
    EXPECT_EQ(saved.size(), canvas->image().size());
    EXPECT_EQ(rgb(saved), rgb(canvas->image()));
    EXPECT_EQ(everythingIn(folder.path()), QStringList { chooser.path })
        << "no temporary file is left";

    // The next name is offered in the folder of the last save, made safe.
    MessageBoxCatcher catcher;
    plot(QStringLiteral("1/(x*x+1)"));
    menuKey();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(chooser.proposed, file("график 1_(x_x+1).png"));
    EXPECT_TRUE(catcher.messages.isEmpty());
    ASSERT_TRUE(saved.load(chooser.path, "png"));
    EXPECT_EQ(rgb(saved), rgb(canvas->image())) << "the file is written anew";
}

// The longest name offered leaves room for the temporary file beside it, so that a file of that
// name can be replaced by the next save.
TEST_F(PlotMenuTest, TheLongestNameOfferedCanBeSavedAgain)
{
    const QString formulaText = QStringLiteral("cos(x)") + QStringLiteral("+0").repeated(200);
    plot(formulaText);
    const std::string name
        = plotter::PlotFileName(formulaText.toStdString(), plotter::PlotFileFormat::Png);
    ASSERT_GT(name.size(), 240u);
    chooser.path = file(name.c_str());
    MessageBoxCatcher catcher;
    for (int save = 0; save < 2; ++save) {
        this->save->trigger();
        EXPECT_EQ(QFileInfo(chooser.proposed).fileName(), QFileInfo(chooser.path).fileName());
        ASSERT_TRUE(catcher.messages.isEmpty()) << catcher.messages[0].text.toStdString();
        EXPECT_EQ(everythingIn(folder.path()), QStringList { chooser.path });
    }
}

// The SVG holds the same drawing as shapes: painted again at the canvas's size it inks the
// pixels that the canvas inks.
TEST_F(PlotMenuTest, SaveAsSvgDrawsTheSamePlotAsShapes)
{
    plot(QStringLiteral("cos(x)"));
    struct Case {
        const char *name;
        bool svgFilter;
    };
    // The SVG filter writes SVG whatever the name; an .svg name does under the PNG filter too.
    for (const Case &c : { Case { "plot", true }, Case { "plot.svg", false } }) {
        SCOPED_TRACE(c.name);
        chooser.path = file(c.name);
        chooser.svg = c.svgFilter;
        save->trigger();
        const SvgFile svg = ReadSvgFile(chooser.path);
        ASSERT_EQ(svg.error, QString());
        EXPECT_EQ(svg.root, "svg");
        EXPECT_EQ(svg.title, "y=cos(x)");
        // The ground and one square for every point in the area; the axes; the 24 labels that
        // fall in or near the area and the rest.
        EXPECT_GT(svg.elements.value("rect"), 3000);
        EXPECT_GE(svg.elements.value("text"), 42);
        EXPECT_GE(svg.elements.value("polyline") + svg.elements.value("line")
                + svg.elements.value("path"),
            2);
        const QSize area = canvas->image().deviceIndependentSize().toSize();
        EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 %1 %2").arg(area.width()).arg(area.height()));
        expectSameDrawing(chooser.path);
    }
}

// A save that cannot be made says why and leaves the folder as it was; a cancelled one writes
// nothing and says nothing. The tests may run as root, whom a folder's permissions do not stop:
// there the read-only folder is left out, and a system folder that refuses even root (/sys on
// Linux) stands for it, beside the paths that no user can write (a missing folder, a file in place
// of the folder, a folder in place of the file).
TEST_F(PlotMenuTest, AFailedSaveSaysWhyAndLeavesNoFile)
{
    plot(QStringLiteral("cos(x)"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
    QFile notAFolder(file("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString readOnly = file("read-only");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("read-only")));
    QFile kept(readOnly + QStringLiteral("/plot.png"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("the earlier file");
    kept.close();
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const bool permissionsHold
        = !QFile(readOnly + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    QFile::remove(readOnly + QStringLiteral("/probe"));
    const QString pipe = file("pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Longer than a name whose temporary file beside it must fit the file system's names.
    const QString tooLong = folder.path() + QLatin1Char('/') + QString(250, QLatin1Char('a'))
        + QStringLiteral(".png");
    const QString refusing = QStringLiteral("/sys/plot.png");
    const bool refusingHolds = QFileInfo(QStringLiteral("/sys")).isDir()
        && !QFileInfo::exists(refusing)
        && !QFile(QStringLiteral("/sys/zavirex-probe")).open(QIODevice::WriteOnly);

    struct Case {
        const char *what;
        QString path;
        bool svg;
        bool said;
        bool runs;
        const char *reason = nullptr; // how the reason begins, where it is our own
    };
    const Case cases[] = {
        { "a folder that does not exist", file("missing/plot.png"), false, true, true },
        { "a file in place of the folder", file("file/plot.svg"), true, true, true },
        { "a folder in place of the file", file("taken.png"), false, true, true },
        { "a folder without write permission", readOnly + QStringLiteral("/plot.png"), false, true,
            permissionsHold },
        { "a folder that refuses everyone", refusing, true, true, refusingHolds },
        { "a pipe in place of the file", pipe, false, true, true, "Это не обычный файл" },
        { "a name too long", tooLong, true, true, true, "Слишком длинное имя файла" },
        { "the dialog cancelled", QString(), false, false, true },
    };
    EXPECT_TRUE(permissionsHold || refusingHolds) << "a folder without write permission is tried";
    const QStringList before = everythingIn(folder.path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.runs)
            continue;
        chooser.path = c.path;
        chooser.svg = c.svg;
        MessageBoxCatcher catcher;
        ASSERT_EQ(rightClick(), menu);
        click(save);
        ASSERT_EQ(catcher.messages.size(), c.said ? 1 : 0);
        EXPECT_EQ(everythingIn(folder.path()), before) << "nothing is left behind";
        if (c.path == refusing) {
            EXPECT_FALSE(QFileInfo::exists(refusing));
        }
        if (!c.said)
            continue;
        EXPECT_EQ(catcher.messages[0].title, " ЗАВИРЕКС");
        EXPECT_EQ(catcher.messages[0].icon, QMessageBox::Warning);
        const QString said = QStringLiteral("Не удалось сохранить график в файл «%1».\n")
                                 .arg(QDir::toNativeSeparators(c.path));
        EXPECT_TRUE(catcher.messages[0].text.startsWith(said))
            << catcher.messages[0].text.toStdString();
        EXPECT_GT(catcher.messages[0].text.size(), said.size()) << "the reason follows";
        if (c.reason) {
            EXPECT_TRUE(catcher.messages[0].text.mid(said.size()).startsWith(c.reason))
                << catcher.messages[0].text.toStdString();
        }
    }
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is left as it was";
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the earlier file");
}

// A right click or a Menu key that waited in the queue behind a plot opens no menu when the plot
// is over; one made afterwards does.
TEST_F(PlotMenuTest, AMenuAskedForDuringAPlotIsNotOpenedAfterIt)
{
    // Long enough for the input below to come during it; without a time-out it runs to its end
    // however busy the machine is.
    window->scriptControl().Timeout = -1;
    formula->setText(QStringLiteral("Len(Space(65536)) * 0 + cos(x)"));
    QWindow *frame = main.windowHandle();
    const QPointF at = canvas->mapTo(&main, QPointF(canvas->rect().center()));
    const auto postClick = [&](Qt::MouseButton button, quint64 timestamp) {
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            auto *event = new QMouseEvent(type, at, frame->mapToGlobal(at), button,
                type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            event->setTimestamp(timestamp);
            QCoreApplication::postEvent(frame, event);
        }
    };
    const auto postMenuKey = [&](quint64 timestamp) {
        auto *event = new QKeyEvent(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        event->setTimestamp(timestamp);
        QCoreApplication::postEvent(canvas, event);
    };
    QSignalSpy plots(canvas, &plotter::PlotCanvas::activated);
    QSignalSpy asked(canvas, &plotter::PlotCanvas::menuRequested);
    const quint64 start = 2'000'000;
    MessageBoxCatcher catcher;
    postClick(Qt::LeftButton, start);
    postClick(Qt::RightButton, start + 1);
    postMenuKey(start + 2);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(plots.count(), 1);
    ASSERT_TRUE(catcher.messages.isEmpty()) << "the plot ran to its end";
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    postClick(Qt::RightButton, start + 60'000);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_TRUE(copy->isEnabled());
    menu->close();
    postMenuKey(start + 61'000);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(plots.count(), 1);
}

} // namespace
