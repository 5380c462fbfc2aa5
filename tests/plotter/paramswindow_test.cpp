// pi, e and the parameters of the plotter through the real windows: π and e as numbers, a row
// with a slider for each other name, the redraw a slider makes, the table that follows, and the
// refusals of too many names and of a bad range.

#include "plotter/parameters.h"
#include "plotter/tablewindow.h"
#include "plotter/valuetablemodel.h"

#include "tests/support/localeguard.h"
#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QSlider>
#include <QTableView>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using std::numbers::pi;

class ParamsWindowTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    QWidget *params() const { return main.findChild<QWidget *>(QStringLiteral("frmParams")); }

    template <typename T> T *rowControl(const char *name) const
    {
        QWidget *window = params();
        return window ? window->findChild<T *>(QString::fromUtf8(name)) : nullptr;
    }

    // The redraw that a change of a parameter asks for runs once the input waiting is handled.
    static void settle() { QApplication::processEvents(); }

    // Whether the graph inks a pixel within one of the point (x, y) of the design's view.
    bool inkedNear(double x, double y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = column(x) + dx, py = row(y) + dy;
                if (px >= 0 && py >= 0 && px < image().width() && py < image().height()
                    && inked(px, py))
                    return true;
            }
        return false;
    }

    testsupport::LocaleGuard russian { QLocale(QLocale::Russian, QLocale::Russia) };
    MainWindow main;
};

TEST_F(ParamsWindowTest, PiAndEInAnyCaseAreNumbersAndNoParameters)
{
    MessageBoxCatcher catcher;
    plot(QStringLiteral("sin(pi*x)"));
    EXPECT_TRUE(inkedNear(0.5, 1)) << "sin(pi*x) peaks at x = 0,5";
    EXPECT_TRUE(inkedNear(-1.5, 1));
    EXPECT_TRUE(inkedNear(1.5, -1));
    plot(QStringLiteral("PI/4 + 0*x; E - 2; Pi - e"));
    EXPECT_TRUE(inkedNear(-7, pi / 4));
    EXPECT_TRUE(inkedNear(3, std::numbers::e - 2));
    EXPECT_TRUE(inkedNear(8, pi - std::numbers::e));
    EXPECT_EQ(params(), nullptr) << "pi and e are no parameters";
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(ParamsWindowTest, EachParameterHasARowAndASliderRedrawsEveryGraph)
{
    plot(QStringLiteral("a*sin(b*x); a"));
    ASSERT_NE(params(), nullptr) << "the plot opens the parameters' window";
    auto *frame = qobject_cast<QMdiSubWindow *>(params()->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->mdiArea(), main.mdiArea());
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), sub) << "the plot window keeps the focus";

    for (const char *name : { "a", "b" }) {
        SCOPED_TRACE(name);
        auto *slider = rowControl<QSlider>((std::string("sld") + name).c_str());
        auto *number = rowControl<QDoubleSpinBox>((std::string("spn") + name).c_str());
        ASSERT_TRUE(slider && number);
        EXPECT_EQ(number->value(), 1);
        EXPECT_EQ(number->minimum(), -10);
        EXPECT_EQ(number->maximum(), 10);
        EXPECT_DOUBLE_EQ(number->singleStep(), 0.1);
        EXPECT_EQ(slider->accessibleName(), QStringLiteral("Параметр ") + QLatin1String(name));
        // A screen reader reads the parameter's number, not the slider's position.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(slider);
        ASSERT_TRUE(spoken && spoken->valueInterface());
        EXPECT_EQ(spoken->valueInterface()->currentValue().toDouble(), 1);
        EXPECT_EQ(spoken->valueInterface()->minimumValue().toDouble(), -10);
        EXPECT_EQ(spoken->text(QAccessible::Value), "1");
        EXPECT_FALSE(number->accessibleName().isEmpty());
        EXPECT_TRUE(slider->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_TRUE(inkedNear(pi / 2, 1));
    EXPECT_TRUE(inkedNear(-5, 1)) << "the second graph, y = a";
    // Tab goes along a row and on to the next.
    rowControl<QSlider>("slda")->setFocus();
    const char *const order[] = { "spna", "txtLowa", "txtHigha", "sldb" };
    for (const char *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(params()->focusWidget()->objectName(), next);
    }

    // Five steps left: a = 0,5, and both graphs follow at once.
    auto *slider = rowControl<QSlider>("slda");
    slider->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(slider, Qt::Key_Left);
    settle();
    EXPECT_DOUBLE_EQ(rowControl<QDoubleSpinBox>("spna")->value(), 0.5);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value), "0,5");
    EXPECT_TRUE(inkedNear(pi / 2, 0.5));
    EXPECT_FALSE(inkedNear(pi / 2, 1));
    EXPECT_TRUE(inkedNear(-5, 0.5));
    EXPECT_FALSE(inkedNear(-5, 1));

    // The number box moves the slider and redraws too: b = 2 puts the peak at π/4.
    rowControl<QDoubleSpinBox>("spnb")->setValue(2);
    settle();
    EXPECT_EQ(rowControl<QSlider>("sldb")->value(), 120);
    EXPECT_TRUE(inkedNear(pi / 4, 0.5));

    // A plot of the same names keeps their values and rows.
    plot(QStringLiteral("a*sin(b*x) + c"));
    EXPECT_DOUBLE_EQ(rowControl<QDoubleSpinBox>("spna")->value(), 0.5);
    EXPECT_DOUBLE_EQ(rowControl<QDoubleSpinBox>("spnb")->value(), 2);
    ASSERT_NE(rowControl<QDoubleSpinBox>("spnc"), nullptr);
    EXPECT_EQ(rowControl<QDoubleSpinBox>("spnc")->value(), 1);
}

TEST_F(ParamsWindowTest, AMistypedNameShowsAsAParameterAndNamesCompareWithoutCase)
{
    plot(QStringLiteral("sinx; K*x + k"));
    EXPECT_NE(rowControl<QSlider>("sldsinx"), nullptr);
    EXPECT_NE(rowControl<QSlider>("sldk"), nullptr);
    EXPECT_EQ(params()->findChildren<QSlider *>().size(), 2);
}

TEST_F(ParamsWindowTest, MoreThanEightParametersAreRefused)
{
    MessageBoxCatcher catcher;
    plot(QStringLiteral("a+b+c+d+f+g+h+k+m+x"));
    ASSERT_EQ(catcher.messages.size(), 1);
    const std::vector<std::string> names = { "a", "b", "c", "d", "f", "g", "h", "k", "m" };
    EXPECT_EQ(catcher.messages.front().text,
        QString::fromStdString(plotter::TooManyParametersMessage(names)));
    EXPECT_FALSE(canvas->hasPicture()) << "nothing is plotted";
    EXPECT_EQ(params(), nullptr);
    EXPECT_EQ(formula->text(), "a+b+c+d+f+g+h+k+m+x");

    catcher.messages.clear();
    plot(QStringLiteral("a+b+c+d+f+g+h+k+x"));
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(params()->findChildren<QSlider *>().size(), 8);
}

TEST_F(ParamsWindowTest, ARangeIsRefusedWhenItsEndsAreNoNumbersEqualOrReversed)
{
    plot(QStringLiteral("a*x"));
    auto *low = rowControl<QLineEdit>("txtLowa");
    auto *high = rowControl<QLineEdit>("txtHigha");
    auto *number = rowControl<QDoubleSpinBox>("spna");
    ASSERT_TRUE(low && high && number);
    EXPECT_EQ(low->text(), "-10");
    EXPECT_EQ(high->text(), "10");
    struct Refusal {
        const char *low, *high, *message;
    };
    const Refusal refusals[] = {
        { "5", "5", "Начало и конец диапазона параметра a совпадают: ползунку некуда двигаться." },
        { "5", "1", "Начало диапазона параметра a (5) больше его конца (1)." },
        { "ноль", "1", "Нужно число (начало параметра a), а введено «ноль»." },
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.message);
        MessageBoxCatcher catcher;
        low->setText(QString::fromUtf8(r.low));
        high->setText(QString::fromUtf8(r.high));
        high->setFocus();
        QTest::keyClick(high, Qt::Key_Return);
        ASSERT_EQ(catcher.messages.size(), 1);
        EXPECT_EQ(catcher.messages.front().text, QString::fromUtf8(r.message));
        EXPECT_EQ(low->text(), QString::fromUtf8(r.low));
        EXPECT_EQ(high->text(), QString::fromUtf8(r.high));
        EXPECT_EQ(number->minimum(), -10);
        EXPECT_EQ(number->maximum(), 10);
    }

    // A range that excludes the value moves it in, and the graph with it.
    low->setText(QStringLiteral("0"));
    high->setText(QStringLiteral("0,5"));
    QTest::keyClick(high, Qt::Key_Return);
    settle();
    EXPECT_EQ(number->minimum(), 0);
    EXPECT_EQ(number->maximum(), 0.5);
    EXPECT_DOUBLE_EQ(number->singleStep(), 0.0025);
    EXPECT_EQ(number->value(), 0.5);
    EXPECT_EQ(rowControl<QSlider>("slda")->value(), 200);
    EXPECT_TRUE(inkedNear(2, 1));
}

TEST_F(ParamsWindowTest, TheTableFollowsTheSlider)
{
    plot(QStringLiteral("a*x"));
    control<QAction>(form, "mnuTable")->trigger();
    auto *grid = main.findChild<QTableView *>(QStringLiteral("grdValues"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex atThree = grid->model()->index(13, 1);
    EXPECT_EQ(atThree.data().toString(), "3");
    rowControl<QSlider>("slda")->setValue(120);
    settle();
    EXPECT_EQ(grid->model()->index(13, 1).data().toString(), "6");
}

// A key that reaches a slider while the redraw of its last step runs is dropped, as the input
// of a click is: the slider moves once, not once more for every key that waited.
TEST_F(ParamsWindowTest, KeysThatArriveDuringASlidersRedrawAreDropped)
{
    plot(QStringLiteral("a*cos(x)"));
    auto *slider = rowControl<QSlider>("slda");
    ASSERT_NE(slider, nullptr);
    plotter->scriptControl().Timeout = 200;
    MessageBoxCatcher catcher;
    plot(QStringLiteral("Len(Space(2097152)) * 0 + a*cos(x)"));
    slider->setFocus();
    const int before = slider->value();
    const quint64 start = 5'000'000;
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    first.setTimestamp(start);
    QApplication::sendEvent(slider, &first);
    for (int i = 0; i < 3; ++i) {
        auto *waiting = new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        waiting->setTimestamp(start + 20);
        QCoreApplication::postEvent(slider, waiting);
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(slider->value(), before + 1);
    EXPECT_TRUE(canvas->accessibleDescription().contains(QStringLiteral("прервано")))
        << "the redraw ran its whole budget";
}

} // namespace
