#include "about/aboutdialog.h"
#include "app/mainwindow.h"

#include "tests/support/widgettest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <map>

namespace {

// What a screen reader hears as the widget's name.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The widgets of one window that take the keyboard focus, without those of a dialog it owns or
// of a tool window inside the frame, which are windows of their own.
QList<QWidget *> focusable(QWidget *window)
{
    QList<QWidget *> widgets;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        bool inTool = false;
        for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            inTool = inTool || qobject_cast<QMdiSubWindow *>(up);
        if (!inTool && widget->window() == window->window() && widget->focusPolicy() != Qt::NoFocus
            && widget->isEnabled())
            widgets.append(widget);
    }
    return widgets;
}

// Fails on a focusable widget without a name and on two of them with the same name.
void expectDistinctNames(QWidget *window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    const QList<QWidget *> widgets = focusable(window);
    EXPECT_FALSE(widgets.isEmpty());
    std::map<QString, QString> owners;
    for (QWidget *widget : widgets) {
        const QString name = accessibleName(widget).trimmed();
        EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString() << " has no name";
        const auto [it, fresh] = owners.emplace(name, widget->objectName());
        EXPECT_TRUE(fresh) << widget->objectName().toStdString() << " and "
                           << it->second.toStdString() << " are both «" << name.toStdString()
                           << "»";
    }
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.start();
        for (const auto tool :
            { MainWindow::Tool::Calculator, MainWindow::Tool::Formula, MainWindow::Tool::Plotter })
            tools.append(main.openTool(tool)->widget());
    }

    QWidget *tool(const char *name) const
    {
        for (QWidget *widget : tools)
            if (widget->objectName() == QLatin1String(name))
                return widget;
        ADD_FAILURE() << "no window " << name;
        return nullptr;
    }

    MainWindow main;
    QList<QWidget *> tools;
};

TEST_F(AccessibilityTest, EveryFocusableWidgetOfEveryWindowHasItsOwnName)
{
    for (QWidget *window : tools)
        expectDistinctNames(window);
    about::AboutDialog about(&main);
    expectDistinctNames(&about);
    expectDistinctNames(&main);
    // The frame's own focusable widgets are the tool windows, named by their captions.
    const QList<QWidget *> frameWidgets = focusable(&main);
    EXPECT_EQ(frameWidgets.size(), 3);
    for (QWidget *widget : frameWidgets)
        EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(widget)) << widget->metaObject()->className();
}

TEST_F(AccessibilityTest, TextBoxesAreNamedByTheLabelsOfTheDesign)
{
    struct Case {
        const char *window;
        const char *box;
        const char *name;
        const char *label; // the label beside it, its buddy; nullptr: none stands beside it
    };
    const Case cases[] = {
        { "Form1", "Text1", "1 ЧИСЛО", "Label3" },
        { "Form1", "Text2", "2 ЧИСЛО", "Label2" },
        { "Form1", "Text3", "ОТВЕТ", "Label1" },
        { "Form1", "Text4", "Память", nullptr },
        { "Form2", "Text1", "Дисплей выражения", nullptr },
        { "Form2", "Text2", "ВВЕСТИ ПОКАЗАТЕЛЬ СТЕПЕНИ", "Label1" },
        { "Form2", "Text10", "Введите показатель функции", "Label2" },
        { "Forma", "T", "y=", "Label1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box);
        QWidget *window = tool(c.window);
        ASSERT_NE(window, nullptr);
        auto *box = control<QLineEdit>(window, c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(accessibleName(box), QString::fromUtf8(c.name));
        if (c.label) {
            auto *label = control<QLabel>(window, c.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->buddy(), box);
            // The label's caption is the name, but for the blanks that lay it out.
            EXPECT_EQ(label->text().simplified(), QString::fromUtf8(c.name));
        }
    }
}

TEST_F(AccessibilityTest, KeysAreToldApartAndTheCanvasIsDescribed)
{
    struct Case {
        const char *window;
        const char *control;
        const char *name;
    };
    const Case cases[] = {
        { "Form1", "Command14", "1 — первое число" },
        { "Form1", "Command23", "0 — первое число" },
        { "Form1", "Command26", "1 — второе число" },
        { "Form1", "Command35", "0 — второе число" },
        { "Form1", "Command40", "Из памяти в первое число" },
        { "Form1", "Command1", "Сумма" },
        { "Form2", "Command21", "Открывающая скобка" },
        { "Form2", "Command22", "Закрывающая скобка" },
        { "Form2", "Command7", "Плюс-минус" },
        { "Form2", "Command10", "Десятичная точка" },
        { "Form2", "Command23", "1" },
        { "Forma", "Pic", "График функции" },
    };
    for (const Case &c : cases) {
        QWidget *window = tool(c.window);
        ASSERT_NE(window, nullptr);
        QWidget *widget = control<QWidget>(window, c.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(accessibleName(widget), QString::fromUtf8(c.name)) << c.control;
    }
    QAccessibleInterface *canvas
        = QAccessible::queryAccessibleInterface(control<QWidget>(tool("Forma"), "Pic"));
    EXPECT_TRUE(canvas->text(QAccessible::Description).contains(QStringLiteral("Enter")));
}

// A screen reader follows the focus into the tool windows as into parts of the one active frame,
// hears the frame's name without the clock and the canvas as an image with its description.
TEST_F(AccessibilityTest, TheFrameHoldsNamedPanelsAndTheCanvasIsAnImage)
{
    auto *timer = main.findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    QSignalSpy tick(timer, &QTimer::timeout);
    ASSERT_TRUE(tick.wait(60000));
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("ЗАВИРЕКС: ")));
    EXPECT_EQ(accessibleName(&main), QStringLiteral("ЗАВИРЕКС"));

    for (QWidget *window : tools) {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->role(), QAccessible::Grouping) << window->objectName().toStdString();
        EXPECT_EQ(frame->text(QAccessible::Name), window->windowTitle());
    }

    QAccessibleInterface *canvas
        = QAccessible::queryAccessibleInterface(control<QWidget>(tool("Forma"), "Pic"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Graphic);
    QAccessibleImageInterface *image = canvas->imageInterface();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->imageDescription(), canvas->text(QAccessible::Description));
}

} // namespace
