#include "about/aboutdialog.h"
#include "calculator/calculatorwindow.h"
#include "formula/formulawindow.h"
#include "plotter/plotwindow.h"
#include "shell/busyinput.h"
#include "shell/designform.h"
#include "tests/support/contrast.h"
#include "tests/support/widgettest.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a change drew: the pixels of after that differ from before, each with the one it covers.
struct Ink {
    double strongest = 0; // the highest contrast of a changed pixel against what it covers
    double commonest = 0; // the contrast of the colour drawn most often, the ink of lines
    int pixels = 0;
};

Ink inkBetween(const QImage &before, const QImage &after)
{
    Ink ink;
    QHash<QRgb, int> counts;
    QHash<QRgb, QRgb> covered;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb drawn = after.pixel(x, y);
            const QRgb below = before.pixel(x, y);
            if (drawn == below)
                continue;
            ++ink.pixels;
            ink.strongest = std::max(ink.strongest, Contrast(drawn, below));
            ++counts[drawn];
            covered.insert(drawn, below);
        }
    }
    const auto commonest = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
        [](const auto &a, const auto &b) { return a.second < b.second; });
    if (commonest != counts.keyValueEnd())
        ink.commonest = Contrast(commonest->first, covered.value(commonest->first));
    return ink;
}

// The text of a control as it is shown: a caption or a text box's text.
struct Caption {
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};

Caption captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return { [label] { return label->text(); },
            [label](const QString &t) { label->setText(t); } };
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return { [button] { return button->text(); },
            [button](const QString &t) { button->setText(t); } };
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return { [box] { return box->text(); }, [box](const QString &t) { box->setText(t); } };
    return {};
}

// A dark theme as a desktop sets it: light text on dark backgrounds, for the application and for
// the classes a platform theme gives palettes of their own.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        { QPalette::WindowText, Qt::white },
        { QPalette::Window, QColor(0x35, 0x35, 0x35) },
        { QPalette::Base, QColor(0x1e, 0x1e, 0x1e) },
        { QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a) },
        { QPalette::Text, QColor(0xee, 0xee, 0xee) },
        { QPalette::Button, QColor(0x3c, 0x3c, 0x3c) },
        { QPalette::ButtonText, QColor(0xee, 0xee, 0xee) },
        { QPalette::Highlight, QColor(0x15, 0x53, 0x9e) },
        { QPalette::HighlightedText, Qt::white },
        { QPalette::ToolTipBase, Qt::black },
        { QPalette::ToolTipText, Qt::white },
        { QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90) },
    };
    for (const auto &[role, colour] : roles)
        dark.setColor(role, colour);
    return dark;
}

void setDarkTheme()
{
    const QPalette dark = darkPalette();
    QApplication::setPalette(dark);
    for (const char *className : { "QLineEdit", "QLabel", "QAbstractButton", "QPushButton" })
        QApplication::setPalette(dark, className);
}

// Every designed window in a state that shows all it draws: the calculator after a sum, the
// formula calculator with an expression, the plotter after a plot, the dialog.
std::vector<std::unique_ptr<QWidget>> makeWindows()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    auto calculator = std::make_unique<calculator::CalculatorWindow>();
    control<QLineEdit>(calculator.get(), "Text1")->setText(QStringLiteral("2.5"));
    control<QLineEdit>(calculator.get(), "Text2")->setText(QStringLiteral("1"));
    control<QPushButton>(calculator.get(), "Command1")->click();
    windows.push_back(std::move(calculator));
    auto formula = std::make_unique<FormulaWindow>();
    control<QLineEdit>(formula.get(), "Text1")->setText(QStringLiteral("(1+2)*3"));
    windows.push_back(std::move(formula));
    auto plotter = std::make_unique<plotter::PlotWindow>();
    plotter->plot();
    windows.push_back(std::move(plotter));
    windows.push_back(std::make_unique<about::AboutDialog>());
    for (const auto &window : windows)
        window->show();
    return windows;
}

class ColourTheme : public ::testing::Test {
protected:
    // The program's fonts, set before its first window is made.
    void SetUp() override { shell::installFontSubstitutes(); }

    void TearDown() override
    {
        QApplication::setPalette(m_default);
        for (const char *className : { "QLineEdit", "QLabel", "QAbstractButton", "QPushButton" })
            QApplication::setPalette(m_default, className);
    }

private:
    QPalette m_default = QApplication::palette();
};

TEST_F(ColourTheme, EveryWindowKeepsItsLightLookUnderADarkTheme)
{
    const auto windows = makeWindows();
    std::vector<QImage> light;
    for (const auto &window : windows)
        light.push_back(render(window.get()));
    // A theme changed while the windows are open, and one in force when they open.
    setDarkTheme();
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(render(windows[i].get()), light[i]) << windows[i]->objectName().toStdString();
    const auto opened = makeWindows();
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(render(opened[i].get()), light[i]) << opened[i]->objectName().toStdString();
}

TEST_F(ColourTheme, TextsStandOutFromTheirBackgroundsUnderADarkTheme)
{
    setDarkTheme();
    const auto windows = makeWindows();
    int measured = 0;
    for (const auto &window : windows) {
        // The notice of a long evaluation, as it stands in a tool window.
        shell::BusyInputFilter busy(window.get());
        if (dynamic_cast<shell::DesignSurface *>(window.get())) {
            busy.begin();
            busy.showNotice();
        }
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const Caption caption = captionOf(widget);
            if (!caption.get || caption.get().trimmed().isEmpty() || !widget->isVisible())
                continue;
            SCOPED_TRACE(
                window->objectName().toStdString() + " " + widget->objectName().toStdString());
            const QString text = caption.get();
            const QImage shown = render(widget);
            caption.set(QString());
            const QImage blank = render(widget);
            caption.set(text);
            const Ink ink = inkBetween(blank, shown);
            EXPECT_GT(ink.pixels, 0);
            EXPECT_GE(ink.strongest, 4.5);
            ++measured;
        }
    }
    EXPECT_GE(measured, 83); // every caption and text of the four windows, and three notices
}

TEST_F(ColourTheme, LinesAndThePlotStandOutUnderADarkTheme)
{
    setDarkTheme();
    const auto windows = makeWindows();
    for (const auto &window : windows) {
        auto *surface = dynamic_cast<shell::DesignSurface *>(window.get());
        if (!surface)
            continue;
        SCOPED_TRACE(window->objectName().toStdString());
        const QImage lined = render(surface);
        surface->setSegments({});
        const Ink lines = inkBetween(render(surface), lined);
        EXPECT_GT(lines.pixels, 0);
        EXPECT_GE(lines.commonest, 3.0);
    }

    plotter::PlotWindow plotter;
    plotter.show();
    auto *canvas = control<QWidget>(&plotter, "Pic");
    const QImage empty = render(canvas);
    plotter.plot();
    const Ink plot = inkBetween(empty, render(canvas));
    // The axes, their numbers and the curve: thousands of pixels in the foreground colour.
    EXPECT_GT(plot.pixels, 1000);
    EXPECT_GE(plot.commonest, 3.0);
    EXPECT_GE(plot.strongest, 4.5);
}

// The canvas's menu, as the one menu with a check mark («Сетка»): the mark stands out from what
// it is drawn on, on the highlighted row and on a row of its own.
TEST_F(ColourTheme, MenuCheckMarksStandOutUnderADarkTheme)
{
    setDarkTheme();
    plotter::PlotWindow plotter;
    plotter.show();
    auto *menu = plotter.findChild<QMenu *>(QStringLiteral("PicMenu"));
    ASSERT_TRUE(menu);
    const QList<QAction *> actions = menu->actions();
    const auto grid = std::find_if(
        actions.begin(), actions.end(), [](const QAction *a) { return a->isCheckable(); });
    ASSERT_NE(grid, actions.end());
    menu->show();
    for (QAction *active : { static_cast<QAction *>(nullptr), *grid }) {
        SCOPED_TRACE(active ? "highlighted" : "not highlighted");
        menu->setActiveAction(active);
        (*grid)->setChecked(false);
        const QImage unchecked = render(menu);
        (*grid)->setChecked(true);
        const Ink mark = inkBetween(unchecked, render(menu));
        EXPECT_GT(mark.pixels, 0);
        EXPECT_GE(mark.commonest, 3.0);
    }
}

} // namespace
