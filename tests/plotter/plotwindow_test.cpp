#include "app/mainwindow.h"
#include "plotter/abscissae.h"
#include "plotter/plotaxes.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotwindow.h"
#include "shell/twips.h"

#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

using shell::twipsRect;

class PlotWindowTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    // Where the label of a tick may put ink: from the tick rightwards and downwards.
    QRect labelBox(QPoint tick, int i) const
    {
        const QFontMetrics metrics(canvas->font());
        const QString label = plotter::TickLabel(i);
        const QRect glyphs = metrics.boundingRect(label).translated(0, metrics.ascent());
        return glyphs.united(QRect(0, 0, metrics.horizontalAdvance(label), metrics.height()))
            .adjusted(-1, -1, 1, 1)
            .translated(tick);
    }

    bool onAxesOrLabels(QPoint p) const
    {
        if (p.y() == row(0) || p.x() == column(0))
            return true;
        for (int i = -10; i <= 10; ++i) {
            if (labelBox({ column(i), row(0) }, i).contains(p)
                || labelBox({ column(0), row(i) }, i).contains(p))
                return true;
        }
        return false;
    }

    static int inkIn(const QImage &image, const QRect &box)
    {
        int count = 0;
        const QRect inside = box.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                count += image.pixel(x, y) != White;
        return count;
    }

    // The inked pixels that are neither axis nor label.
    QList<QPoint> inkBesideTheAxes() const
    {
        QList<QPoint> ink;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                if (image().pixel(x, y) != White && !onAxesOrLabels({ x, y }))
                    ink.append({ x, y });
        return ink;
    }

    MainWindow main;
};

TEST_F(PlotWindowTest, WindowAndControlsFollowTheDesign)
{
    EXPECT_EQ(form->objectName(), "Forma");
    EXPECT_EQ(form->windowTitle(), "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ");
    EXPECT_EQ(form->size(), shell::twipsSize(8295, 5400));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(canvas->geometry(), twipsRect(120, 120, 8055, 4215));
    EXPECT_EQ(canvas->size(), QSize(537, 281));
    EXPECT_EQ(canvas->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(image().size(), canvas->contentsRect().size());
    EXPECT_LT(image().width(), 537);
    EXPECT_EQ(inkIn(image(), image().rect()), 0) << "the canvas opens blank";

    EXPECT_EQ(formula->geometry(), twipsRect(480, 4560, 4215, 375));
    EXPECT_EQ(formula->text(), "cos(x)");
    EXPECT_DOUBLE_EQ(formula->font().pointSizeF(), 9.75);
    EXPECT_TRUE(formula->font().bold());
    const QString longFormula = QStringLiteral("1+").repeated(32767) + QLatin1Char('1');
    formula->setText(longFormula);
    EXPECT_EQ(formula->text(), longFormula);
    formula->setText(longFormula + QStringLiteral("+1"));
    EXPECT_EQ(formula->text(), longFormula) << "the formula box holds 65535 characters";

    struct Label {
        const char *name;
        const char *caption;
        int left, top, width, height;
        double points;
    };
    const Label labels[] = {
        { "Label1", "y=", 120, 4560, 255, 255, 12 },
        { "Label2", "Введите функцию в данное поле", 0, 4920, 7455, 495, 18 },
    };
    for (const Label &l : labels) {
        auto *label = control<QLabel>(form, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
        EXPECT_EQ(label->geometry(), twipsRect(l.left, l.top, l.width, l.height)) << l.name;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), l.points) << l.name;
        EXPECT_TRUE(label->font().bold()) << l.name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << l.name;
    }
}

TEST_F(PlotWindowTest, FrameOutlinesTheCanvas)
{
    const QImage shot = form->grab().toImage();
    const QRgb line = form->palette().color(QPalette::WindowText).rgb();
    const int right = shell::twips(8280), bottom = shell::twips(4440);
    for (int x = 0; x <= right; x += 23) {
        EXPECT_EQ(shot.pixel(x, 0), line) << x;
        EXPECT_EQ(shot.pixel(x, bottom), line) << x;
    }
    for (int y = 0; y <= bottom; y += 17) {
        EXPECT_EQ(shot.pixel(0, y), line) << y;
        EXPECT_EQ(shot.pixel(right, y), line) << y;
    }
    EXPECT_NE(shot.pixel(right - 1, 10), line);
    EXPECT_NE(shot.pixel(10, bottom + 1), line);
}

TEST_F(PlotWindowTest, CanvasHasTheFocusAndTabGoesToTheFormula)
{
    EXPECT_EQ(QApplication::focusWidget(), canvas);
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), formula);
}

TEST_F(PlotWindowTest, ClickDrawsBothAxesWithTheirLabels)
{
    // Every value lies above the band: only the axes remain.
    plot(QStringLiteral("100"));
    for (int x = 0; x < image().width(); ++x)
        ASSERT_NE(image().pixel(x, row(0)), White) << "x axis at column " << x;
    for (int y = 0; y < image().height(); ++y)
        ASSERT_NE(image().pixel(column(0), y), White) << "y axis at row " << y;
    EXPECT_EQ(row(0), image().height() / 2);
    EXPECT_EQ(column(0), image().width() / 2);

    // Labels show for -10..9 on the x axis and for -1..2 on the y axis.
    for (int i = -10; i <= 9; ++i) {
        QRect box = labelBox({ column(i), row(0) }, i);
        box.setTop(row(0) + 1);
        box.setLeft(column(i) == column(0) ? column(0) + 1 : box.left());
        EXPECT_GT(inkIn(image(), box), 0) << "label " << i << " of the x axis";
    }
    for (int i = -1; i <= 2; ++i) {
        QRect box = labelBox({ column(0), row(i) }, i);
        box.setLeft(column(0) + 1);
        box.setTop(i == 0 ? row(0) + 1 : box.top());
        EXPECT_GT(inkIn(image(), box), 0) << "label " << i << " of the y axis";
    }
    // The ticks of 10 and of -2 lie on the right and bottom edges, outside the area.
    EXPECT_EQ(column(10), image().width());
    EXPECT_EQ(row(-2), image().height());
    EXPECT_EQ(inkBesideTheAxes(), QList<QPoint>());
}

TEST_F(PlotWindowTest, ClickPlotsTheCosineAtOnePixelPerSample)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    QSet<std::pair<int, int>> curve;
    for (const plotter::Abscissa &sample : plotter::Abscissae()) {
        const QPoint p(column(sample.x), row(float(std::cos(sample.value))));
        ASSERT_NE(image().pixel(p), White) << "cos at " << sample.text;
        curve.insert({ p.x(), p.y() });
    }
    for (const QPoint &p : inkBesideTheAxes())
        EXPECT_TRUE(curve.contains({ p.x(), p.y() })) << "stray ink at " << p.x() << ", " << p.y();
    // The curve spans the whole width: seven or eight samples fall into each column.
    QSet<int> columns;
    for (const auto &p : curve)
        columns.insert(p.first);
    EXPECT_EQ(columns.size(), image().width());
}

TEST_F(PlotWindowTest, ConstantOnePlotsARowAtOne)
{
    plot(QStringLiteral("1"));
    for (int x = 0; x < image().width(); ++x)
        ASSERT_NE(image().pixel(x, row(1)), White) << x;
    for (const QPoint &p : inkBesideTheAxes())
        EXPECT_EQ(p.y(), row(1)) << p.x();
}

TEST_F(PlotWindowTest, ValuesOutsideTheBandLeaveOnlyTheAxes)
{
    plot(QStringLiteral("100"));
    const QImage axes = image().copy();
    for (const char *formula : { "x^2+3", "-5", "1/(x-x)" }) {
        MessageBoxCatcher catcher;
        plot(QString::fromUtf8(formula));
        EXPECT_EQ(image(), axes) << formula;
    }
}

TEST_F(PlotWindowTest, FailuresWithoutAnyPointShowOneMessageAndKeepTheAxes)
{
    struct Case {
        const char *formula;
        int messages;
        const char *text;
    };
    const Case cases[] = {
        { "cos(x", 1, "Ожидается \")\" (позиция 6)" },
        { "1/(x-x)", 1, "Деление на ноль" },
        // The right half plots, so nothing is said about the left one.
        { "sqr(x)", 0, "" },
        { "cos(x)", 0, "" },
    };
    for (const Case &c : cases) {
        MessageBoxCatcher catcher;
        plot(QString::fromUtf8(c.formula));
        ASSERT_EQ(catcher.messages.size(), c.messages) << c.formula;
        if (c.messages) {
            EXPECT_EQ(catcher.messages[0].text, QString::fromUtf8(c.text));
            EXPECT_EQ(catcher.messages[0].title, " ЗАВИРЕКС");
            EXPECT_EQ(catcher.messages[0].icon, QMessageBox::Warning);
        }
        for (int x = 0; x < image().width(); ++x)
            ASSERT_NE(image().pixel(x, row(0)), White) << c.formula;
    }
}

TEST_F(PlotWindowTest, PictureSurvivesCoveringAndMoving)
{
    plot(QStringLiteral("cos(x)"));
    const QImage picture = image().copy();
    ASSERT_GT(inkIn(picture, picture.rect()), 0);
    const auto shown = [this] {
        return canvas->grab()
            .toImage()
            .copy(canvas->contentsRect())
            .convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(), picture);

    // Another tool window over the plotter, then the plotter in front again.
    QMdiSubWindow *calculator = main.openTool(MainWindow::Tool::Calculator);
    calculator->move(sub->pos() + QPoint(40, 40));
    QApplication::processEvents();
    main.openTool(MainWindow::Tool::Plotter);
    QApplication::processEvents();
    EXPECT_EQ(shown(), picture);

    sub->move(sub->pos() + QPoint(30, 20));
    QApplication::processEvents();
    EXPECT_EQ(shown(), picture);

    // Editing the formula leaves the picture of the last click.
    formula->setText(QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_EQ(image(), picture);
}

TEST_F(PlotWindowTest, EveryClickRedrawsFromACleanCanvas)
{
    plot(QStringLiteral("cos(x)"));
    const QImage cosine = image().copy();
    plot(QStringLiteral("1"));
    ASSERT_NE(image(), cosine);
    plot(QStringLiteral("cos(x)"));
    EXPECT_EQ(image(), cosine);
    plot(QStringLiteral("cos(x)"));
    EXPECT_EQ(image(), cosine);
}

TEST_F(PlotWindowTest, ReopenedWindowStartsBlankWithTheDesignFormula)
{
    plot(QStringLiteral("sin(x)"));
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sub = main.openTool(MainWindow::Tool::Plotter);
    canvas = control<plotter::PlotCanvas>(sub->widget(), "Pic");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(control<QLineEdit>(sub->widget(), "T")->text(), "cos(x)");
    ASSERT_EQ(image().size(), canvas->contentsRect().size());
    EXPECT_EQ(inkIn(image(), image().rect()), 0);
}

TEST_F(PlotWindowTest, OnlyTheLeftButtonPlots)
{
    QTest::mouseClick(canvas, Qt::RightButton, {}, canvas->rect().center());
    EXPECT_EQ(inkIn(image(), image().rect()), 0);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    EXPECT_GT(inkIn(image(), image().rect()), 0);
}

// Enter in T, or Space or Enter on the canvas, plots exactly as a click does.
TEST_F(PlotWindowTest, TheKeyboardPlotsAsAClickDoes)
{
    plot(QStringLiteral("sin(x)"));
    const QImage clicked = image().copy();
    struct Key {
        const char *where;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        { "T", Qt::Key_Return, Qt::NoModifier },
        { "T", Qt::Key_Enter, Qt::KeypadModifier },
        { "Pic", Qt::Key_Return, Qt::NoModifier },
        { "Pic", Qt::Key_Enter, Qt::KeypadModifier },
        { "Pic", Qt::Key_Space, Qt::NoModifier },
    };
    for (const Key &k : keys) {
        SCOPED_TRACE(std::string(k.where) + " " + std::to_string(k.key));
        plot(QStringLiteral("1"));
        ASSERT_NE(image(), clicked);
        formula->setText(QStringLiteral("sin(x)"));
        QWidget *target = QLatin1String(k.where) == QLatin1String("T")
            ? static_cast<QWidget *>(formula)
            : static_cast<QWidget *>(canvas);
        target->setFocus();
        QTest::keyClick(target, k.key, k.modifiers);
        EXPECT_EQ(image(), clicked);
    }
    // Other keys on the canvas, and Enter with a modifier, draw nothing.
    plot(QStringLiteral("1"));
    const QImage one = image().copy();
    formula->setText(QStringLiteral("sin(x)"));
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_A);
    QTest::keyClick(canvas, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(image(), one);
}

// The dotted focus rectangle shows on the screen inside the border, never in the picture; a
// click hides it and the keyboard brings it back.
TEST_F(PlotWindowTest, TheCanvasShowsItsFocusOutsideThePicture)
{
    const auto shown = [this] {
        return canvas->grab()
            .toImage()
            .copy(canvas->contentsRect())
            .convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(QApplication::focusWidget(), canvas);
    const QImage blank = image().copy();
    const QImage opened = shown();
    ASSERT_NE(opened, blank) << "the canvas has the focus when the window opens";
    // Dots along the inner rectangle, one pixel in from the border, and nothing else.
    int dots = 0;
    for (int x = 0; x < opened.width(); ++x) {
        for (int y = 0; y < opened.height(); ++y) {
            if (opened.pixel(x, y) == blank.pixel(x, y))
                continue;
            const bool onFrame
                = ((x == 1 || x == opened.width() - 2) && y >= 1 && y <= opened.height() - 2)
                || ((y == 1 || y == opened.height() - 2) && x >= 1 && x <= opened.width() - 2);
            ASSERT_TRUE(onFrame) << x << ", " << y;
            ++dots;
        }
    }
    EXPECT_GT(dots, opened.width() / 2);
    EXPECT_LT(dots, opened.width() + opened.height()) << "dotted, not solid";

    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    const QImage picture = image().copy();
    EXPECT_EQ(shown(), picture);

    QTest::keyClick(canvas, Qt::Key_Space);
    EXPECT_EQ(image(), picture) << "the picture holds no focus rectangle";
    EXPECT_NE(shown(), picture);

    // Tab away and back: the focus came by the keyboard and shows.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    QTest::keyClick(canvas, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), formula);
    QTest::keyClick(formula, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), canvas);
    EXPECT_NE(shown(), image());
}

TEST_F(PlotWindowTest, TheFormulaBoxHasTheDesignsLightGreyBackground)
{
    EXPECT_EQ(formula->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    const QImage shot = formula->grab().toImage();
    EXPECT_EQ(
        shot.pixelColor(formula->width() - 6, formula->height() / 2), QColor(0xE0, 0xE0, 0xE0));
}

// A formula whose every sample takes a while: the plot of a click runs past a short Timeout.
const QString SlowCosine = QStringLiteral("Len(Space(2097152)) * 0 + cos(x)");

// Samples that seem to take 10 ms each, on a clock a day ahead of the steady clock so that it
// alone decides however busy the machine is: 300 ms after the click's own reading hold 29 of them.
TEST_F(PlotWindowTest, ALongPlotIsCutShortAtTheTimeoutAndKeepsWhatItDrew)
{
    auto &window = dynamic_cast<plotter::PlotWindow &>(*form);
    window.scriptControl().Timeout = 300;
    script::Deadline now = std::chrono::steady_clock::now() + std::chrono::hours(24);
    window.setSteadyClock([&now] { return now += std::chrono::milliseconds(10); });
    MessageBoxCatcher catcher;
    plot(QStringLiteral("cos(x)"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text,
        QStringLiteral("Построение графика прервано: истекло отведённое время (300 мс). Вычислено "
                       "точек: 29 из 4000."));
    const int taken = 29;
    for (int i = 0; i < taken; ++i) {
        const plotter::Abscissa &sample = plotter::Abscissae()[std::size_t(i)];
        ASSERT_NE(image().pixel(column(sample.x), row(float(std::cos(sample.value)))), White)
            << sample.text;
    }
    const plotter::Abscissa &last = plotter::Abscissae().back();
    EXPECT_EQ(image().pixel(column(last.x), row(float(std::cos(last.value)))), White);
}

// Each sample takes tens of milliseconds: without a time-out, a plot runs for minutes.
const QString EndlessCosine = QStringLiteral("Len(Replace(Space(4000000),\" \",\"ab\"))*0+cos(x)");

// Sends Esc to the canvas once the window says that it computes and that Esc stops it, and
// keeps that text.
class EscAtTheNotice {
public:
    explicit EscAtTheNotice(QWidget *window)
    {
        m_look.setInterval(5);
        QObject::connect(&m_look, &QTimer::timeout, [this, window] {
            const auto *notice = window->findChild<QLabel *>(QStringLiteral("lblBusy"));
            if (!notice || !notice->isVisible())
                return;
            said = notice->text();
            m_look.stop();
            QTest::keyClick(window->findChild<QWidget *>(QStringLiteral("Pic")), Qt::Key_Escape);
        });
        m_look.start();
    }
    QString said;

private:
    QTimer m_look;
};

// Esc stops a plot, a click's or a view change's, at once: the plot keeps what it drew and says
// how far it got.
TEST_F(PlotWindowTest, EscStopsAPlotAndKeepsWhatItDrew)
{
    plotter->scriptControl().Timeout = -1;
    MessageBoxCatcher catcher;
    {
        const EscAtTheNotice esc(form);
        plot(EndlessCosine);
        EXPECT_EQ(esc.said.toStdString(), "Идёт вычисление… Esc — прервать");
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(catcher.messages.size(), 1);
    const QRegularExpressionMatch said
        = QRegularExpression(QStringLiteral("^Построение графика прервано клавишей Esc\\. "
                                            "Вычислено точек: (\\d+) из 4000\\.$"))
              .match(catcher.messages[0].text);
    ASSERT_TRUE(said.hasMatch()) << catcher.messages[0].text.toStdString();
    const int taken = said.captured(1).toInt();
    ASSERT_LT(taken, 4000);
    for (int i = 0; i < taken; ++i) {
        const plotter::Abscissa &sample = plotter::Abscissae()[std::size_t(i)];
        ASSERT_NE(image().pixel(column(sample.x), row(float(std::cos(sample.value)))), White)
            << sample.text;
    }
    EXPECT_TRUE(inked(image().width() / 2 + 3, row(0))) << "the axes stay";
    EXPECT_FALSE(form->findChild<QLabel *>(QStringLiteral("lblBusy"))->isVisible());

    {
        const EscAtTheNotice esc(form);
        QTest::keyClick(canvas, Qt::Key_Right);
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(esc.said.isEmpty());
    }
    EXPECT_EQ(catcher.messages.size(), 1) << "a redraw asks nothing";
    EXPECT_TRUE(canvas->accessibleDescription().endsWith(
        QStringLiteral(" из 4000, построение прервано клавишей Esc")))
        << canvas->accessibleDescription().toStdString();
}

// Presses that waited in the queue while a plot ran carry timestamps from within the plot: they
// are dropped, and a click after the plot plots again.
TEST_F(PlotWindowTest, InputThatArrivedDuringAPlotIsDropped)
{
    dynamic_cast<plotter::PlotWindow &>(*form).scriptControl().Timeout = 300;
    formula->setText(SlowCosine);
    QSignalSpy clicks(canvas, &plotter::PlotCanvas::activated);
    QSignalSpy enters(formula, &QLineEdit::returnPressed);
    const QPointF centre = QRectF(canvas->rect()).center();
    const auto postClick = [&](quint64 timestamp) {
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            auto *event = new QMouseEvent(type, centre, canvas->mapToGlobal(centre), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event->setTimestamp(timestamp);
            QCoreApplication::postEvent(canvas, event);
        }
    };
    const auto postEnter = [](QWidget *target, quint64 timestamp) {
        auto *event = new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        event->setTimestamp(timestamp);
        QCoreApplication::postEvent(target, event);
    };
    const quint64 start = 1'000'000;
    MessageBoxCatcher catcher;
    postClick(start);
    postClick(start + 20);
    postClick(start + 40);
    postEnter(canvas, start + 60);
    postEnter(formula, start + 80);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(enters.count(), 0);
    EXPECT_EQ(catcher.messages.size(), 1);

    postClick(start + 60'000);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(catcher.messages.size(), 2);
}

// Enter held down in T repeats; the plot runs once.
TEST_F(PlotWindowTest, HoldingEnterInTPlotsOnce)
{
    QSignalSpy enters(formula, &QLineEdit::returnPressed);
    formula->setText(QStringLiteral("1"));
    formula->setFocus();
    for (const bool repeat : { false, true, true, true }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(formula, &press);
    }
    EXPECT_EQ(enters.count(), 1);
    EXPECT_NE(image().pixel(image().width() / 4, row(1)), White);
}

} // namespace
