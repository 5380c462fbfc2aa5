#include "app/mainwindow.h"
#include "formula/formulawindow.h"
#include "script/error.h"
#include "script/scriptcontrol.h"
#include "shell/twips.h"
#include "texts/appsettings.h"

#include "tests/support/localeguard.h"
#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

namespace {

using shell::twipsRect;

class FormulaWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.show();
        sub = main.openTool(MainWindow::Tool::Formula);
        ASSERT_NE(sub, nullptr);
        form = sub->widget();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    QLineEdit *box(const char *name) const { return control<QLineEdit>(form, name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(form, name); }
    QString display() const { return box("Text1")->text(); }

    void clickAll(std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            CatchUpMouseClock();
            QTest::mouseClick(button(name), Qt::LeftButton);
        }
    }

    // Types the expression into the display and clicks "ОТВЕТ".
    QString answer(const char *expression)
    {
        box("Text1")->setText(QString::fromUtf8(expression));
        clickAll({ "Command20" });
        return display();
    }

    testsupport::LocaleGuard regional;
    MainWindow main;
    QMdiSubWindow *sub = nullptr;
    QWidget *form = nullptr;
};

TEST_F(FormulaWindowTest, WindowHasItsDesignCaptionSizeAndFont)
{
    EXPECT_EQ(form->objectName(), "Form2");
    EXPECT_EQ(form->windowTitle(), "ВЫЧИСЛИТЕЛЬ ФОРМУЛ");
    EXPECT_EQ(form->size(), shell::twipsSize(7320, 5925));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_DOUBLE_EQ(form->font().pointSizeF(), 8.25);
    EXPECT_TRUE(form->font().bold());
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
}

struct Placed {
    const char *name;
    const char *caption;
    int left, top, width, height;
    double points;
    bool bold;
};

TEST_F(FormulaWindowTest, ControlsStandAtTheirDesignPlacesWithTheirFonts)
{
    const Placed buttons[] = {
        { "Command1", "СУММА (+)", 120, 480, 1575, 255, 8.25, true },
        { "Command2", "МИНУС (-)", 120, 720, 1575, 255, 8.25, true },
        { "Command3", "УМНОЖЕНИЕ (*)", 120, 960, 1575, 495, 8.25, true },
        { "Command4", "ДЕЛЕНИЕ (/)", 120, 1440, 1575, 255, 8.25, true },
        { "Command5", "КОРЕНЬ (SQR)", 1920, 1200, 1575, 255, 8.25, true },
        { "Command6", "СТЕПЕНЬ (^X)", 1920, 960, 1575, 255, 8.25, true },
        { "Command8", "СБРОС", 120, 5040, 2535, 735, 24, true },
        { "Command16", "ВВЕСТИ В СТЕПЕНЬ ВСЕ ВЫРАЖЕНИЕ НА ДИСПЛЕЕ", 2880, 1680, 3015, 1335, 8.25,
            true },
        { "Command18", "ВЫВЕСТИ ИЗ ВЫРАЖЕНИЯ КОРЕНЬ", 2880, 4440, 3015, 735, 8.25, true },
        { "Command19", "НАИТИ МОДУЛЬ ВЫРАЖЕНИЯ", 2880, 5160, 3015, 615, 8.25, true },
        { "Command20", "ОТВЕТ", 5160, 360, 2055, 1095, 18, true },
        { "Command21", "(", 1800, 1560, 495, 255, 8.25, true },
        { "Command22", ")", 2280, 1560, 495, 255, 8.25, true },
        { "Command23", "1", 120, 1920, 855, 735, 24, true },
        { "Command24", "2", 960, 1920, 855, 735, 24, true },
        { "Command25", "3", 1800, 1920, 855, 735, 24, true },
        { "Command26", "4", 120, 2640, 855, 735, 24, true },
        { "Command27", "5", 960, 2640, 855, 735, 24, true },
        { "Command28", "6", 1800, 2640, 855, 735, 24, true },
        { "Command29", "9", 1800, 3360, 855, 735, 24, true },
        { "Command30", "8", 960, 3360, 855, 735, 24, true },
        { "Command31", "7", 120, 3360, 855, 735, 24, true },
        { "Command7", "+/-", 120, 4080, 855, 735, 24, true },
        { "Command9", "0", 960, 4080, 855, 735, 24, true },
        { "Command10", ".", 1800, 4080, 855, 735, 24, true },
    };
    for (const Placed &p : buttons) {
        QPushButton *b = button(p.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(p.caption)) << p.name;
        EXPECT_EQ(b->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.name;
        EXPECT_DOUBLE_EQ(b->font().pointSizeF(), p.points) << p.name;
        EXPECT_EQ(b->font().bold(), p.bold) << p.name;
        // No default button: Enter and Esc in the display evaluate nothing.
        EXPECT_FALSE(b->autoDefault()) << p.name;
        EXPECT_FALSE(b->isDefault()) << p.name;
    }
    const Placed boxes[] = {
        { "Text1", "", 0, 0, 7215, 285, 8.25, true },
        { "Text2", "", 1920, 480, 2895, 285, 8.25, true },
        { "Text10", "", 2880, 3120, 3015, 285, 8.25, true },
    };
    for (const Placed &p : boxes) {
        EXPECT_EQ(box(p.name)->text(), "") << p.name;
        EXPECT_EQ(box(p.name)->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.name;
        EXPECT_TRUE(box(p.name)->font().bold()) << p.name;
    }
    const Placed labels[] = {
        { "Label1", "ВВЕСТИ             ПОКАЗАТЕЛЬ  СТЕПЕНИ", 3600, 840, 1215, 615, 8.25, false },
        { "Label2", "Введите показатель функции", 2880, 3480, 3015, 855, 12, true },
    };
    for (const Placed &p : labels) {
        auto *label = control<QLabel>(form, p.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(p.caption)) << p.name;
        EXPECT_EQ(label->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.name;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), p.points) << p.name;
        EXPECT_EQ(label->font().bold(), p.bold) << p.name;
        EXPECT_TRUE(label->wordWrap()) << p.name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << p.name;
    }
}

// The mapped font keeps every caption inside its button, wrapped at blanks where the design
// gives the button room for more lines, and Label1's three words on three lines.
TEST_F(FormulaWindowTest, EveryCaptionFitsInsideItsButton)
{
    // The font that stands in for "MS Sans Serif" shows Cyrillic.
    for (const QChar c : QStringLiteral("ВЫЧИСЛИТЕЛЬ ФОРМУЛ ёЁжщ"))
        EXPECT_TRUE(QFontMetrics(form->font()).inFont(c)) << int(c.unicode());
    for (QPushButton *b : form->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        const QRect needed
            = b->fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, b->text());
        EXPECT_TRUE(b->rect().contains(needed))
            << b->objectName().toStdString() << " needs " << needed.width() << "×"
            << needed.height() << " in " << b->width() << "×" << b->height();
    }
    auto *label = control<QLabel>(form, "Label1");
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect words = metrics.boundingRect(label->contentsRect(), flags, label->text());
    EXPECT_EQ(words.height(),
        metrics.boundingRect(label->contentsRect(), flags, QStringLiteral("В\nП\nС")).height());
    EXPECT_TRUE(label->rect().contains(words));
}

TEST_F(FormulaWindowTest, DisplayHasTheFocusAndTheTabOrderFollowsTheDesign)
{
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
    const char *const order[] = { "Text1", "Command1", "Command2", "Command3", "Command4",
        "Command5", "Command6", "Text2", "Command8", "Command16", "Text10", "Command18",
        "Command19", "Command20", "Command21", "Command22", "Command23", "Command24", "Command25",
        "Command26", "Command27", "Command28", "Command29", "Command30", "Command31", "Command7",
        "Command9", "Command10" };
    // Tab goes from each control to the next one that takes the focus by Tab.
    const auto nextByTab = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(nextByTab(form->findChild<QWidget *>(QString::fromLatin1(order[i - 1]))),
            form->findChild<QWidget *>(QString::fromLatin1(order[i])))
            << order[i - 1];
}

TEST_F(FormulaWindowTest, ClicksEditTheDisplayAndTheFocusStaysOnTheClickedButton)
{
    clickAll({ "Command24", "Command1", "Command25", "Command16" });
    EXPECT_EQ(display(), "(2+3)^x");
    EXPECT_EQ(QApplication::focusWidget(), button("Command16"));
    clickAll({ "Command18" });
    EXPECT_EQ(display(), "SQR((2+3)^x)");
    EXPECT_EQ(QApplication::focusWidget(), button("Command18"));
}

TEST_F(FormulaWindowTest, AppendingIgnoresTheCaretAndTheSelection)
{
    QLineEdit *text1 = box("Text1");
    text1->setText(QStringLiteral("12"));
    text1->setCursorPosition(0);
    clickAll({ "Command25" });
    EXPECT_EQ(display(), "123");
    text1->setSelection(0, 2);
    clickAll({ "Command1" });
    EXPECT_EQ(display(), "123+");
}

// Every box holds 65 535 characters: typing and pasting stop there, and neither an editing
// button nor "ОТВЕТ" writes a longer display.
TEST_F(FormulaWindowTest, TextsHoldAtMost65535Characters)
{
    const QString full(65535, QLatin1Char('9'));
    for (const char *name : { "Text1", "Text2", "Text10" }) {
        box(name)->setText(full + QStringLiteral("99999"));
        EXPECT_EQ(box(name)->text(), full) << name;
        box(name)->setFocus();
        QTest::keyClick(box(name), Qt::Key_End);
        QTest::keyClick(box(name), Qt::Key_1);
        EXPECT_EQ(box(name)->text(), full) << name;
    }
    box("Text1")->clear();
    box("Text1")->insert(full + QStringLiteral("123"));
    EXPECT_EQ(display(), full) << "pasting stops at the limit";

    // "НАИТИ МОДУЛЬ ВЫРАЖЕНИЯ" adds five characters, "+" one.
    const QString almost(65530, QLatin1Char('9'));
    box("Text1")->setText(almost);
    clickAll({ "Command19" });
    EXPECT_EQ(display(), "ABS(" + almost + ")");
    clickAll({ "Command19", "Command1" });
    EXPECT_EQ(display(), "ABS(" + almost + ")") << "a longer display is not written";
    box("Text1")->setText(full.left(65534));
    clickAll({ "Command1", "Command1" });
    EXPECT_EQ(display(), full.left(65534) + "+");

    MessageBoxCatcher catcher;
    box("Text1")->setText(QStringLiteral("String(16777216, \"a\")"));
    clickAll({ "Command20" });
    EXPECT_EQ(display(), "String(16777216, \"a\")");
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text,
        "Результат слишком длинный для показа: его длина 16777216, а в дисплей помещается не "
        "больше 65535 символов");
    EXPECT_EQ(answer("Len(String(65535, \"a\")) & \"\""), "65535");
    EXPECT_EQ(answer("String(65535, \"a\")"), QString(65535, QLatin1Char('a')));
}

TEST_F(FormulaWindowTest, ResetEmptiesOnlyTheDisplay)
{
    box("Text2")->setText(QStringLiteral("3"));
    box("Text10")->setText(QStringLiteral("2"));
    clickAll({ "Command31", "Command6" });
    EXPECT_EQ(display(), "7^X");
    clickAll({ "Command8" });
    EXPECT_EQ(display(), "");
    EXPECT_EQ(box("Text2")->text(), "3");
    EXPECT_EQ(box("Text10")->text(), "2");
}

// Enter, on the main keyboard or the keypad, presses "ОТВЕТ" itself; Esc changes nothing.
TEST_F(FormulaWindowTest, EnterInTheDisplayPressesAnswerAndEscChangesNothing)
{
    QLineEdit *text1 = box("Text1");
    QSignalSpy presses(button("Command20"), &QPushButton::clicked);
    text1->setFocus();
    QTest::keyClicks(text1, QStringLiteral("2+3"));
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_EQ(display(), "2+3");
    EXPECT_EQ(presses.count(), 0);

    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(presses.count(), 1);
    QTest::keyClicks(text1, QStringLiteral("*2"));
    QTest::keyClick(text1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(display(), "10");
    EXPECT_EQ(presses.count(), 2);
    EXPECT_EQ(QApplication::focusWidget(), text1);
    EXPECT_TRUE(sub->isVisible());

    // Enter in an exponent box is no answer.
    box("Text2")->setFocus();
    QTest::keyClick(box("Text2"), Qt::Key_Return);
    EXPECT_EQ(presses.count(), 2);
}

TEST_F(FormulaWindowTest, ClosingAndReopeningStartsEmpty)
{
    clickAll({ "Command23", "Command24" });
    box("Text2")->setText(QStringLiteral("5"));
    box("Text10")->setText(QStringLiteral("6"));
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *again = main.openTool(MainWindow::Tool::Formula)->widget();
    for (const char *name : { "Text1", "Text2", "Text10" })
        EXPECT_EQ(control<QLineEdit>(again, name)->text(), "") << name;
    EXPECT_TRUE(QTest::qWaitFor(
        [again] { return QApplication::focusWidget() == control<QLineEdit>(again, "Text1"); }));
}

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// What the engine gives for each text is the engine's tests' concern; here the display takes the
// value's text in the language's own form under either setting, and a blank text leaves it empty.
TEST_F(FormulaWindowTest, AnswerReplacesTheExpressionByItsValue)
{
    const std::pair<const char *, const char *> cases[] = {
        { "2/3", "0.666666666666667" },
        { "", "" },
        { "   ", "" },
    };
    MessageBoxCatcher catcher;
    for (const QLocale &locale : { English, Russian }) {
        regional.set(locale);
        for (const auto &[expression, value] : cases)
            EXPECT_EQ(answer(expression), QString::fromUtf8(value))
                << expression << " under " << locale.name().toStdString();
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(FormulaWindowTest, AResultIsUsableInTheNextExpressionUnderEverySetting)
{
    for (const QLocale &locale : { English, Russian }) {
        regional.set(locale);
        clickAll({ "Command8", "Command24", "Command1", "Command25", "Command20" });
        EXPECT_EQ(display(), "5");
        clickAll({ "Command3", "Command24", "Command20" });
        EXPECT_EQ(display(), "10");

        EXPECT_EQ(answer("7/2"), "3.5");
        clickAll({ "Command3", "Command24", "Command20" });
        EXPECT_EQ(display(), "7") << locale.name().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), button("Command20"));
    }
}

// Up and Down in the display walk through what "ОТВЕТ" evaluated, under either setting; the text
// being typed comes back after the newest, and the history ends with the window.
TEST_F(FormulaWindowTest, UpAndDownInTheDisplayRecallTheEvaluatedExpressions)
{
    for (const QLocale &locale : { English, Russian }) {
        SCOPED_TRACE(locale.name().toStdString());
        regional.set(locale);
        QLineEdit *text1 = box("Text1");
        text1->setFocus();
        const auto press = [text1](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(text1, key, modifiers);
            return text1->text();
        };
        EXPECT_EQ(press(Qt::Key_Up), "") << "nothing evaluated yet";
        text1->setText(QStringLiteral("7/2"));
        EXPECT_EQ(press(Qt::Key_Return), "3.5");
        QTest::keyClicks(text1, QStringLiteral("*2"));
        EXPECT_EQ(press(Qt::Key_Return), "7");
        {
            MessageBoxCatcher catcher;
            text1->setText(QStringLiteral("2+*3"));
            EXPECT_EQ(press(Qt::Key_Return), "2+*3");
            EXPECT_EQ(catcher.messages.size(), 1) << "a failure is no entry";
        }
        text1->clear();
        QTest::keyClicks(text1, QStringLiteral("SQR(1"));

        EXPECT_EQ(press(Qt::Key_Up), "3.5*2");
        EXPECT_EQ(press(Qt::Key_Up, Qt::KeypadModifier), "7/2");
        EXPECT_EQ(press(Qt::Key_Up), "7/2");
        EXPECT_EQ(press(Qt::Key_Down), "3.5*2");
        EXPECT_EQ(press(Qt::Key_Down), "SQR(1");
        EXPECT_EQ(press(Qt::Key_Down), "SQR(1");
        EXPECT_EQ(text1->cursorPosition(), text1->text().size());

        // A recalled expression, edited and evaluated, is a new entry beside the old one.
        EXPECT_EQ(press(Qt::Key_Up), "3.5*2");
        QTest::keyClicks(text1, QStringLiteral("+1"));
        EXPECT_EQ(press(Qt::Key_Enter, Qt::KeypadModifier), "8");
        EXPECT_EQ(press(Qt::Key_Up), "3.5*2+1");
        EXPECT_EQ(press(Qt::Key_Up), "3.5*2");
        // The buttons evaluate into the history too.
        clickAll({ "Command8", "Command24", "Command1", "Command25", "Command20" });
        EXPECT_EQ(press(Qt::Key_Up), "2+3");
        EXPECT_EQ(press(Qt::Key_Down), "5");

        const formula::FormulaHistory &history
            = dynamic_cast<const FormulaWindow &>(*form).history();
        const std::pair<const char *, const char *> kept[] = {
            { "7/2", "3.5" },
            { "3.5*2", "7" },
            { "3.5*2+1", "8" },
            { "2+3", "5" },
        };
        ASSERT_EQ(history.size(), std::size(kept));
        for (std::size_t i = 0; i < std::size(kept); ++i) {
            EXPECT_EQ(history.entry(i).expression, kept[i].first);
            EXPECT_EQ(history.entry(i).result, kept[i].second);
        }

        // A modified key is the box's own.
        text1->setText(QStringLiteral("12"));
        EXPECT_EQ(press(Qt::Key_Up, Qt::ShiftModifier), "12");
        EXPECT_EQ(press(Qt::Key_Down, Qt::ControlModifier), "12");

        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sub = main.openTool(MainWindow::Tool::Formula);
        form = sub->widget();
        EXPECT_EQ(dynamic_cast<const FormulaWindow &>(*form).history().size(), 0u);
    }
}

// The display's context menu keeps the box's own entries and adds the history's two steps.
TEST_F(FormulaWindowTest, TheDisplaysMenuWalksTheHistoryByTheMouse)
{
    QLineEdit *text1 = box("Text1");
    const auto openMenu = [&] {
        const QPoint at = text1->mapTo(&main, text1->rect().center());
        QTest::mouseClick(main.windowHandle(), Qt::RightButton, {}, at);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        EXPECT_EQ(menu ? menu->objectName() : QString(), "Text1Menu");
        return menu;
    };
    const auto entry = [](QMenu *menu, const char *name) {
        return menu->findChild<QAction *>(QString::fromLatin1(name));
    };
    const auto choose = [&](QMenu *menu, const char *name) {
        QTest::mouseClick(
            menu, Qt::LeftButton, {}, menu->actionGeometry(entry(menu, name)).center());
    };

    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(menu->actions().size(), 3) << "the box's own entries stay";
    ASSERT_NE(entry(menu, "mnuOlderExpression"), nullptr);
    ASSERT_NE(entry(menu, "mnuNewerExpression"), nullptr);
    EXPECT_EQ(entry(menu, "mnuOlderExpression")->text(), "Предыдущее выражение\tВверх");
    EXPECT_EQ(entry(menu, "mnuNewerExpression")->text(), "Следующее выражение\tВниз");
    EXPECT_FALSE(entry(menu, "mnuOlderExpression")->isEnabled());
    EXPECT_FALSE(entry(menu, "mnuNewerExpression")->isEnabled());
    menu->close();

    EXPECT_EQ(answer("6*7"), "42");
    text1->setText(QStringLiteral("1+"));
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(entry(menu, "mnuOlderExpression")->isEnabled());
    EXPECT_FALSE(entry(menu, "mnuNewerExpression")->isEnabled());
    choose(menu, "mnuOlderExpression");
    EXPECT_EQ(display(), "6*7");
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(entry(menu, "mnuOlderExpression")->isEnabled()) << "the oldest is shown";
    EXPECT_TRUE(entry(menu, "mnuNewerExpression")->isEnabled());
    choose(menu, "mnuNewerExpression");
    EXPECT_EQ(display(), "1+");
}

TEST_F(FormulaWindowTest, AFailedEvaluationKeepsTheDisplayAndSaysWhy)
{
    script::ScriptControl engine;
    struct Case {
        const char *expression;
        const char *text2;
        QString message;
    };
    const Case cases[] = {
        // A syntax error says where it stands in the display, also beside a bound X.
        { "2+*3", "",
            QString::fromStdString(engine.Eval("2+*3").error().description)
                + QStringLiteral(" (позиция 3)") },
        { "X+*3", "12",
            QString::fromStdString(engine.Eval("(12)+*3").error().description)
                + QStringLiteral(" (позиция 3)") },
        { "1/0", "",
            QString::fromStdString(script::ErrorDescription(script::err::DivisionByZero)) },
        { "SQR(-1)", "",
            QString::fromStdString(script::ErrorDescription(script::err::InvalidCall)) },
        // A value without a text form is the language's type mismatch.
        { "Nothing", "",
            QString::fromStdString(script::ErrorDescription(script::err::TypeMismatch)) },
    };
    MessageBoxCatcher catcher;
    for (const Case &c : cases) {
        box("Text2")->setText(QString::fromUtf8(c.text2));
        catcher.messages.clear();
        EXPECT_EQ(answer(c.expression), QString::fromUtf8(c.expression));
        ASSERT_EQ(catcher.messages.size(), 1) << c.expression;
        EXPECT_EQ(catcher.messages[0].title, QString::fromUtf8(texts::ApplicationTitle.data()));
        EXPECT_EQ(catcher.messages[0].icon, QMessageBox::Warning);
        EXPECT_EQ(catcher.messages[0].text, c.message) << c.expression;
        EXPECT_FALSE(c.message.isEmpty());
        // The focus comes back to the clicked button when the main window is active again.
        EXPECT_EQ(main.focusWidget(), button("Command20"));
    }
}

// The display's text cursor stands before the character where the expression breaks, counted
// in characters (a character beyond the BMP is two units of the box); a failure of no character
// leaves it where it was.
TEST_F(FormulaWindowTest, AFailedEvaluationPutsTheCursorWhereItFails)
{
    struct Case {
        const char *expression;
        const char *text2;
        int cursor;
    };
    const Case cases[] = {
        { "2+*3", "", 2 },
        { "X+*3", "1.0000000000000002", 2 },
        { "\"ж\"&[X]+*1", "12", 8 },
        { "\"😀\"+*1", "", 5 },
        { "2+3)", "", 3 },
        { "1/0", "", 3 },
        { "7^X", "", 3 },
        // An unknown name: the cursor stands before it.
        { "2*kk+1", "", 2 },
        { "\"ж\"&k", "", 4 },
    };
    MessageBoxCatcher catcher;
    for (const Case &c : cases) {
        box("Text2")->setText(QString::fromUtf8(c.text2));
        catcher.messages.clear();
        EXPECT_EQ(answer(c.expression), QString::fromUtf8(c.expression));
        EXPECT_EQ(catcher.messages.size(), 1) << c.expression;
        EXPECT_EQ(box("Text1")->cursorPosition(), c.cursor) << c.expression;
    }
}

// What a student types first: pi and e are the constants, in the display and under every
// regional setting; a mistyped name is refused by name, the display kept.
TEST_F(FormulaWindowTest, PiAndEAreTheirConstantsAndAnUnknownNameIsRefusedByName)
{
    MessageBoxCatcher catcher;
    EXPECT_EQ(answer("e^2"), "7.38905609893065");
    EXPECT_EQ(answer("Sin(PI/2)"), "1");
    regional.set(Russian);
    EXPECT_EQ(answer("pi*2"), "6.28318530717959");
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(answer("cos(x)*k"), "cos(x)*k");
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text,
        QStringLiteral(
            "Переменная не определена: 'k'. В формулах есть X и x (показатели), pi и e."));
    EXPECT_EQ(answer("foo(1)"), "foo(1)");
    ASSERT_EQ(catcher.messages.size(), 2);
    EXPECT_EQ(catcher.messages[1].text, QStringLiteral("Нет такой функции: 'foo'"));
}

TEST_F(FormulaWindowTest, ADecimalCommaIsExplainedUnderACommaSetting)
{
    const QString error = QString::fromStdString(
        script::ErrorDescription(script::err::ExpectedEndOfStatement) + " (позиция 2)");
    const std::pair<const QLocale *, QString> cases[] = {
        { &Russian, error + QStringLiteral("\nВ формулах десятичный разделитель — точка.") },
        { &English, error },
    };
    for (const auto &[locale, message] : cases) {
        regional.set(*locale);
        MessageBoxCatcher catcher;
        EXPECT_EQ(answer("2,5+1"), "2,5+1");
        ASSERT_EQ(catcher.messages.size(), 1);
        EXPECT_EQ(catcher.messages[0].text, message) << locale->name().toStdString();
    }
}

TEST_F(FormulaWindowTest, TheExponentBoxesGiveXAndx)
{
    struct Case {
        const char *expression;
        const char *text2;
        const char *text10;
        const char *display; // after "ОТВЕТ"
        const char *message; // nullptr: none
    };
    const Case cases[] = {
        { "7^X", "3", "", "343", nullptr },
        { "(2+3)^x", "", "2", "25", nullptr },
        { "X^x", "2", "3", "8", nullptr },
        { "4^X", "0,5", "", "2", nullptr },
        { "exp(0)+X", "1", "", "2", nullptr },
        // A blank box that the expression needs, or one without a number: nothing is evaluated.
        { "7^X", "", "2", "7^X", "Введите показатель степени" },
        { "(2+3)^x", "3", "", "(2+3)^x", "Введите показатель функции" },
        { "4^X", "abc", "", "4^X", "Показатель степени должен быть числом" },
        { "4^x", "", "1+1", "4^x", "Показатель функции должен быть числом" },
        // Without X or x the boxes are not read.
        { "2+3", "", "", "5", nullptr },
        { "2+3", "1E999", "abc", "5", nullptr },
    };
    regional.set(Russian);
    MessageBoxCatcher catcher;
    for (const Case &c : cases) {
        box("Text2")->setText(QString::fromUtf8(c.text2));
        box("Text10")->setText(QString::fromUtf8(c.text10));
        catcher.messages.clear();
        EXPECT_EQ(answer(c.expression), QString::fromUtf8(c.display)) << c.expression;
        if (c.message) {
            ASSERT_EQ(catcher.messages.size(), 1) << c.expression;
            EXPECT_EQ(catcher.messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(catcher.messages[0].icon, QMessageBox::Warning);
        } else {
            EXPECT_TRUE(catcher.messages.isEmpty()) << c.expression;
        }
        // The boxes are read, never written.
        EXPECT_EQ(box("Text2")->text(), QString::fromUtf8(c.text2));
        EXPECT_EQ(box("Text10")->text(), QString::fromUtf8(c.text10));
    }
}

TEST_F(FormulaWindowTest, TheButtonsBuildWhatAnswerEvaluates)
{
    box("Text2")->setText(QStringLiteral("3"));
    clickAll({ "Command31", "Command6", "Command20" });
    EXPECT_EQ(display(), "343");
    clickAll({ "Command8", "Command5", "Command21", "Command28", "Command26", "Command22",
        "Command20" });
    EXPECT_EQ(display(), "8");
    clickAll({ "Command8", "Command2", "Command26", "Command19", "Command18", "Command20" });
    EXPECT_EQ(display(), "2");
}

} // namespace
