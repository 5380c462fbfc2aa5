#include "calculator/calculatorwindow.h"

#include "app/mainwindow.h"
#include "shell/twips.h"
#include "tests/support/localeguard.h"
#include "tests/support/widgettest.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <vector>

namespace {

using shell::twipsRect;

std::string text(const QWidget *window, const char *box)
{
    return control<QLineEdit>(window, box)->text().toStdString();
}

// A step of a sequence: a button to click, or "TextN=..." to type a new text into a box.
void run(QWidget *window, const char *step)
{
    const QString s = QString::fromUtf8(step);
    const qsizetype assign = s.indexOf(QLatin1Char('='));
    if (assign > 0) {
        auto *box = control<QLineEdit>(window, s.left(assign).toLatin1().constData());
        box->selectAll();
        QTest::keyClicks(box, s.mid(assign + 1));
        return;
    }
    QTest::mouseClick(control<QPushButton>(window, step), Qt::LeftButton);
}

struct Sequence {
    const char *name;
    QLocale::Language settings;
    std::vector<const char *> steps;
    const char *text1, *text2, *text3, *text4;
};

const Sequence Sequences[] = {
    { "keys then quotient", QLocale::English, { "Command14", "Command15", "Command29", "Command3" },
        "12", "4", "3", "Text4" },
    { "reset then keys", QLocale::English, { "Command11", "Command14", "Command15" }, " 12", " ",
        " ", "Text4" },
    { "reset then keys, then the sum reads 12", QLocale::English,
        { "Command11", "Command14", "Command15", "Command1" }, " 12", " ", "12", "Text4" },
    { "empty sum", QLocale::English, { "Command1" }, "", "", "0", "Text4" },
    { "empty quotient is refused", QLocale::English, { "Command3" }, "", "",
        "На ноль не делится!!!", "Text4" },
    { "difference is first minus second", QLocale::English,
        { "Command14", "Command23", "Command29", "Command2" }, "10", "4", "6", "Text4" },
    { "power refused", QLocale::English, { "Text1=1000", "Text2=100", "Command5" }, "1000", "100",
        "Не вычисляется", "Text4" },
    { "power", QLocale::English, { "Command15", "Command28", "Command36", "Command5" }, "2", "-3",
        "0.125", "Text4" },
    { "power overflow", QLocale::English, { "Text1=10", "Text2=400", "Command5" }, "10", "400",
        "Не вычисляется", "Text4" },
    { "root of a negative number", QLocale::English, { "Command17", "Command24", "Command6" }, "-4",
        "", "нет корней", "Text4" },
    { "root", QLocale::English, { "Command15", "Command6" }, "2", "", "1.4142135623731", "Text4" },
    { "sine takes radians", QLocale::English, { "Command22", "Command23", "Command7" }, "90", "",
        "0.893996663600558", "Text4" },
    { "cosine", QLocale::English, { "Command23", "Command8" }, "0", "", "1", "Text4" },
    { "tg refused at 90", QLocale::English, { "Command22", "Command23", "Command12" }, "90", "",
        "Не сущ на 90 и 270", "Text4" },
    { "tg of 45", QLocale::English, { "Command17", "Command18", "Command12" }, "45", "",
        "1.61977519054386", "Text4" },
    { "ctg refused on an empty number", QLocale::English, { "Command13" }, "", "",
        "Не существует на 0 и 180", "Text4" },
    { "ctg of 1", QLocale::English, { "Command14", "Command13" }, "1", "", "0.642092615934331",
        "Text4" },
    { "product overflow", QLocale::English, { "Text1=1E200", "Text2=1E200", "Command4" }, "1E200",
        "1E200", "Переполнение", "Text4" },
    { "operand beyond the double range", QLocale::English, { "Text1=1E400", "Command1" }, "1E400",
        "", "Слишком большое число", "Text4" },
    { "product underflow", QLocale::English, { "Text1=1E-300", "Text2=1E-300", "Command4" },
        "1E-300", "1E-300", "0", "Text4" },
    { "points are appended as keyed", QLocale::English, { "Command25", "Command18", "Command25" },
        ".5.", "", "", "Text4" },
    { "sign change twice", QLocale::English, { "Command20", "Command24", "Command24" }, "7", "", "",
        "Text4" },
    { "sign change of an empty number", QLocale::English, { "Command36" }, "", "0", "", "Text4" },
    { "sign change rewrites in normal form", QLocale::English, { "Text1=12abc", "Command24" },
        "-12", "", "", "Text4" },
    { "recall right after opening", QLocale::English, { "Command40" }, "0", "", "", "Text4" },
    { "store a refusal", QLocale::English, { "Command3", "Command38" }, "", "",
        "На ноль не делится!!!", "0" },
    { "memory under a decimal point", QLocale::English,
        { "Command14", "Command23", "Command29", "Command3", "Command38", "Command11", "Command40",
            "Command39" },
        "2.5", "2.5", " ", "2.5" },
    { "memory under a decimal comma", QLocale::Russian,
        { "Command14", "Command23", "Command29", "Command3", "Command38", "Command11", "Command40",
            "Command39", "Command1" },
        "2,5", "2,5", "5", "2,5" },
    { "a comma under a decimal point reads up to the comma", QLocale::English,
        { "Text1=2,5", "Text2=1", "Command1" }, "2,5", "1", "3", "Text4" },
    { "clear memory", QLocale::English,
        { "Command16", "Command1", "Command38", "Command41", "Command39" }, "3", "0", "3", "" },
};

TEST(CalculatorWindow, KeySequencesLeaveTheirTexts)
{
    for (const Sequence &sequence : Sequences) {
        SCOPED_TRACE(sequence.name);
        const testsupport::LocaleGuard settings { QLocale(sequence.settings) };
        calculator::CalculatorWindow window;
        window.show();
        for (const char *step : sequence.steps)
            run(&window, step);
        EXPECT_EQ(text(&window, "Text1"), sequence.text1);
        EXPECT_EQ(text(&window, "Text2"), sequence.text2);
        EXPECT_EQ(text(&window, "Text3"), sequence.text3);
        EXPECT_EQ(text(&window, "Text4"), sequence.text4);
    }
}

TEST(CalculatorWindow, TheSeparatorIsReadAtEveryClick)
{
    calculator::CalculatorWindow window;
    window.show();
    for (const char *step : { "Command14", "Command23", "Command29", "Command3" })
        run(&window, step);
    EXPECT_EQ(text(&window, "Text3"), "2.5");
    const testsupport::LocaleGuard settings { QLocale(QLocale::Russian) };
    run(&window, "Command3");
    EXPECT_EQ(text(&window, "Text3"), "2,5");
}

TEST(CalculatorWindow, EachKeypadWritesIntoItsOwnNumberOnly)
{
    struct Keypad {
        int firstKey; // "1" … "9", "0", "+-", "." are numbered on from here
        const char *own;
        const char *other;
    };
    const char *const captions[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "+-", "." };
    for (const Keypad &keypad :
        { Keypad { 14, "Text1", "Text2" }, Keypad { 26, "Text2", "Text1" } }) {
        calculator::CalculatorWindow window;
        window.show();
        control<QLineEdit>(&window, keypad.other)->setText(QStringLiteral("55"));
        QString expected;
        for (int i = 0; i < 12; ++i) {
            const QByteArray name = "Command" + QByteArray::number(keypad.firstKey + i);
            auto *key = control<QPushButton>(&window, name.constData());
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->text(), QString::fromLatin1(captions[i])) << name.constData();
            QTest::mouseClick(key, Qt::LeftButton);
            // "+-" rewrites 1234567890 as its negated normal form; the rest append.
            expected = i == 10 ? QStringLiteral("-1234567890") : expected + key->text();
            EXPECT_EQ(text(&window, keypad.own), expected.toStdString()) << name.constData();
            EXPECT_EQ(text(&window, keypad.other), "55") << name.constData();
            EXPECT_EQ(text(&window, "Text3"), "");
        }
    }
}

// Every box holds 65 535 characters: typing stops there, and so does a keypad key.
TEST(CalculatorWindow, TextBoxesHoldAtMost65535Characters)
{
    calculator::CalculatorWindow window;
    window.show();
    const QString full(65535, QLatin1Char('9'));
    for (const char *box : { "Text1", "Text2", "Text3", "Text4" }) {
        control<QLineEdit>(&window, box)->setText(full + QStringLiteral("999"));
        EXPECT_EQ(control<QLineEdit>(&window, box)->text(), full) << box;
        control<QLineEdit>(&window, box)->setFocus();
        QTest::keyClick(control<QLineEdit>(&window, box), Qt::Key_End);
        QTest::keyClick(control<QLineEdit>(&window, box), Qt::Key_1);
        EXPECT_EQ(control<QLineEdit>(&window, box)->text(), full) << box;
    }
    run(&window, "Command14");
    EXPECT_EQ(control<QLineEdit>(&window, "Text1")->text(), full);
    run(&window, "Command26");
    EXPECT_EQ(control<QLineEdit>(&window, "Text2")->text(), full);

    control<QLineEdit>(&window, "Text1")->setText(full.left(65534));
    run(&window, "Command14");
    run(&window, "Command15");
    EXPECT_EQ(control<QLineEdit>(&window, "Text1")->text(), full.left(65534) + u'1');
    // The operations read the full boxes; their results are short.
    run(&window, "Command1");
    EXPECT_EQ(text(&window, "Text3"), "Слишком большое число");
}

TEST(CalculatorWindow, ControlsStandWhereTheyAreDesigned)
{
    struct Placed {
        const char *name;
        const char *caption;
        int left, top, width, height;
    };
    const Placed placed[] = {
        { "Text1", "", 120, 120, 2535, 375 },
        { "Text4", "Text4", 6840, 7080, 2535, 375 },
        { "Label3", "     1 ЧИСЛО", 2760, 120, 615, 375 },
        { "Label2", "     2 ЧИСЛО", 2760, 720, 615, 375 },
        { "Label1", "ОТВЕТ", 2760, 1320, 615, 375 },
        { "Label4", "П А М Я Т Ь", 120, 1920, 1095, 255 },
        { "Command1", "Сумма", 3600, 120, 1815, 375 },
        { "Command6", "Корень", 3600, 3120, 1815, 375 },
        { "Command7", "SIN", 5640, 120, 2295, 855 },
        { "Command13", "ctg", 5640, 3000, 2295, 495 },
        { "Command11", "Сброс", 1560, 1920, 1815, 375 },
        { "Command38", "Memory", 120, 2400, 1215, 255 },
        { "Command40", "1", 120, 2640, 615, 255 },
        { "Command39", "2", 720, 2640, 615, 255 },
        { "Command41", "Стереть M", 120, 2880, 1215, 255 },
        { "Command9", "Выход", 6960, 4200, 975, 375 },
        { "Command14", "1", 1680, 2520, 255, 255 },
        { "Command24", "+-", 2160, 3240, 255, 255 },
        { "Command37", ".", 2640, 3240, 255, 255 },
    };
    calculator::CalculatorWindow window;
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.windowTitle(), "Калькулятор 1.1");
    EXPECT_EQ(window.size(), shell::twipsSize(8070, 4710));
    EXPECT_EQ(window.palette().color(QPalette::Window), shell::LightGrey);
    EXPECT_EQ(window.findChildren<QPushButton *>().size(), 40);
    EXPECT_EQ(window.findChildren<QLineEdit *>().size(), 4);
    EXPECT_EQ(window.findChildren<QLabel *>().size(), 4);
    for (const Placed &p : placed) {
        auto *widget = control<QWidget>(&window, p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.name;
        const QString caption = QString::fromUtf8(p.caption);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            EXPECT_EQ(button->text(), caption) << p.name;
        else if (auto *label = qobject_cast<QLabel *>(widget))
            EXPECT_EQ(label->text(), caption) << p.name;
        else
            EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->text(), caption) << p.name;
    }
    // The memory box lies wholly outside the client area.
    EXPECT_FALSE(window.rect().intersects(control<QLineEdit>(&window, "Text4")->geometry()));
    // No font is set anywhere: the toolkit's default font, regular weight.
    EXPECT_FALSE(window.testAttribute(Qt::WA_SetFont));
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        EXPECT_FALSE(child->testAttribute(Qt::WA_SetFont)) << child->objectName().toStdString();
        EXPECT_FALSE(child->font().bold());
    }
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        EXPECT_EQ(button->palette().color(QPalette::Button), shell::LightGrey);
}

TEST(CalculatorWindow, TheDecorativeLinesArePainted)
{
    calculator::CalculatorWindow window;
    window.show();
    const QImage picture = window.grab().toImage();
    const QColor line = window.palette().color(QPalette::WindowText);
    const auto at
        = [&](int x, int y) { return picture.pixelColor(shell::twips(x), shell::twips(y)); };
    // A point on every group's frame, away from the controls.
    const QPoint onLines[] = { { 3000, 0 }, { 1000, 600 }, { 7000, 1080 }, { 3440, 1200 },
        { 2000, 1800 }, { 7000, 2160 }, { 600, 2280 }, { 1500, 2400 }, { 7900, 2880 },
        { 4500, 3000 }, { 600, 3240 }, { 6000, 3600 }, { 7500, 4080 }, { 7500, 4680 }, { 0, 1000 },
        { 1440, 3200 }, { 1560, 3500 }, { 2520, 3500 }, { 3480, 3500 }, { 5520, 3500 },
        { 6840, 4500 }, { 8040, 3500 }, { 8040, 4600 } };
    for (const QPoint &p : onLines)
        EXPECT_EQ(at(p.x(), p.y()), line) << p.x() << ", " << p.y();
    // The line at y = 2880 reaches the right edge of the client area.
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, shell::twips(2880)), line);
    // Empty areas between the frames keep the background colour.
    const QPoint offLines[] = { { 1000, 4000 }, { 6000, 4200 }, { 8060, 1000 }, { 300, 3500 } };
    for (const QPoint &p : offLines)
        EXPECT_EQ(at(p.x(), p.y()), shell::LightGrey) << p.x() << ", " << p.y();
}

TEST(CalculatorWindow, SymbolButtonsHaveRussianAccessibleNames)
{
    calculator::CalculatorWindow window;
    for (const char *name : { "Command24", "Command36", "Command25", "Command37", "Command12",
             "Command13", "Command40", "Command39" }) {
        const QString accessible = control<QPushButton>(&window, name)->accessibleName();
        EXPECT_FALSE(accessible.isEmpty()) << name;
        EXPECT_TRUE(accessible.contains(QRegularExpression(QStringLiteral("^[А-Яа-яЁё ]+$"))))
            << name << ": " << accessible.toStdString();
    }
    EXPECT_NE(control<QPushButton>(&window, "Command40")->accessibleName(),
        control<QPushButton>(&window, "Command39")->accessibleName());
}

TEST(CalculatorWindow, ExitClosesAStandaloneWindow)
{
    calculator::CalculatorWindow window;
    window.show();
    QTest::mouseClick(control<QPushButton>(&window, "Command9"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// The focus is placed before the window is first shown, so that its first activation finds it in
// the first number whatever widget would come first.
TEST(CalculatorWindow, TheFocusWaitsInTheFirstNumber)
{
    calculator::CalculatorWindow window;
    QLineEdit *first = control<QLineEdit>(&window, "Text1");
    EXPECT_EQ(window.focusWidget(), first);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), first);
}

// Through the main window, as the program runs it.
class CalculatorInMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.start();
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    QMdiSubWindow *frame() const { return main.mdiArea()->activeSubWindow(); }
    QWidget *calculator() const { return frame() ? frame()->widget() : nullptr; }

    MainWindow main;
};

TEST_F(CalculatorInMainWindow, OpensActiveWithTheFocusInTheFirstNumber)
{
    ASSERT_NE(calculator(), nullptr);
    EXPECT_EQ(calculator()->objectName(), "Form1");
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(calculator(), "Text1"));
}

// The design's order, but for the memory box below the window's edge, where the focus would
// vanish; after the last control Tab comes round to the first, and Shift+Tab goes back.
TEST_F(CalculatorInMainWindow, TabOrderRunsAsDesignedRoundTheVisibleControls)
{
    const QStringList expected = QStringLiteral(
        "Text1 Text2 Command1 Command2 Command3 Command4 Command5 Text3 Command6 Command7 Command8 "
        "Command11 Command9 Command12 Command13 Command14 Command15 Command16 Command17 Command18 "
        "Command19 Command20 Command21 Command22 Command23 Command24 Command25 Command26 Command27 "
        "Command28 Command29 Command30 Command31 Command32 Command33 Command34 Command35 Command36 "
        "Command37 Command38 Command39 Command40 Command41 Text1")
                                     .split(QLatin1Char(' '));
    QStringList visited { QApplication::focusWidget()->objectName() };
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command41");
    // The tool window's frame is no stop of its own either.
    EXPECT_FALSE(frame()->focusPolicy() & Qt::TabFocus);
}

TEST_F(CalculatorInMainWindow, TheHiddenMemoryBoxStillKeepsTheMemory)
{
    auto *memory = control<QLineEdit>(calculator(), "Text4");
    // A real, shown text box, of which nothing lies inside the window.
    EXPECT_TRUE(memory->isVisible());
    EXPECT_TRUE(memory->visibleRegion().isEmpty());
    EXPECT_FALSE(memory->focusPolicy() & Qt::TabFocus);
    run(calculator(), "Text1=2");
    run(calculator(), "Text2=3");
    run(calculator(), "Command1");
    run(calculator(), "Command38");
    EXPECT_EQ(memory->text(), "5");
    run(calculator(), "Command39");
    EXPECT_EQ(text(calculator(), "Text2"), "5");
}

// The answer box changes while the focus stays on the pressed key: the key's description says
// what the box now says, so that a screen reader speaks it where the focus is.
TEST_F(CalculatorInMainWindow, TheAnswerIsSaidAtTheFocusedKey)
{
    const testsupport::LocaleGuard russian { QLocale(QLocale::Russian) };
    QWidget *form = calculator();
    const auto press = [form](const char *name) {
        auto *button = control<QPushButton>(form, name);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), button);
        return button->accessibleDescription();
    };
    run(form, "Text1=2,5");
    run(form, "Text2=1");
    EXPECT_EQ(press("Command1"), "ОТВЕТ: 3,5");
    run(form, "Text2=0");
    EXPECT_EQ(press("Command3"), "ОТВЕТ: На ноль не делится!!!");
    // A key that does not write the answer says nothing, and a key gives its own description
    // back when the focus leaves it.
    EXPECT_EQ(press("Command14"), "");
    EXPECT_EQ(control<QPushButton>(form, "Command3")->accessibleDescription(), "");
}

TEST_F(CalculatorInMainWindow, TheFrameIsFixedWithACloseBoxOnly)
{
    QMdiSubWindow *sub = frame();
    const Qt::WindowFlags flags = sub->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowShadeButtonHint);
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(calculator()->size(), shell::twipsSize(8070, 4710));
    // A double click on the title bar neither maximizes nor shades the window.
    const QRect before = sub->geometry();
    const QPoint title(sub->width() / 2, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2);
    QTest::mouseMove(sub, title);
    QTest::mouseDClick(sub, Qt::LeftButton, {}, title);
    EXPECT_EQ(sub->geometry(), before);
    EXPECT_FALSE(sub->isMaximized());
}

// Where the style draws the close box of a subwindow's title bar.
QRect closeBox(const QMdiSubWindow *sub)
{
    QStyle *style = sub->style();
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = int(sub->windowState()) | QStyle::State_Active;
    option.text = sub->windowTitle();
    option.icon = sub->windowIcon();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
    option.rect = QRect(border, border, sub->width() - 2 * border, height - border);
    return style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, sub);
}

TEST_F(CalculatorInMainWindow, TheCloseBoxIsShownAndClosesTheWindow)
{
    QPointer<QMdiSubWindow> sub = frame();
    const QRect box = closeBox(sub);
    ASSERT_TRUE(box.isValid() && !box.isEmpty());
    EXPECT_TRUE(sub->rect().contains(box));
    QTest::mouseMove(sub, box.center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
}

TEST_F(CalculatorInMainWindow, ClosingDiscardsTheTextsAndReopeningGivesTheDesignTexts)
{
    const char *closers[] = { "Command9", nullptr }; // "Выход", then the close box
    for (const char *closer : closers) {
        QPointer<QMdiSubWindow> sub = frame();
        ASSERT_NE(sub, nullptr);
        QWidget *window = sub->widget();
        for (const char *step : { "Command14", "Command29", "Command1", "Command38" })
            run(window, step);
        ASSERT_EQ(text(window, "Text4"), "5");
        if (closer)
            QTest::mouseClick(control<QPushButton>(window, closer), Qt::LeftButton);
        else
            sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sub.isNull());
        EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());

        control<QAction>(&main, "Kal")->trigger();
        ASSERT_NE(calculator(), nullptr);
        for (const char *box : { "Text1", "Text2", "Text3" })
            EXPECT_EQ(text(calculator(), box), "") << box;
        EXPECT_EQ(text(calculator(), "Text4"), "Text4");
        EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(calculator(), "Text1"));
        run(calculator(), "Command40");
        EXPECT_EQ(text(calculator(), "Text1"), "0");
    }
}

} // namespace
