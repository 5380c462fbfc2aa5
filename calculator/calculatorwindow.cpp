#include "calculator/calculatorwindow.h"

#include "shell/accessibletext.h"

#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>

#include <iterator>

namespace calculator {

namespace {

using calculator::Operand;
using calculator::Operation;
using calculator::Texts;
using shell::Control;
using shell::Kind;
using shell::Segment;

constexpr int ClientWidth = 8070;
constexpr int ClientHeight = 4710;

// No font is set on the window or any control: every caption uses the toolkit's default font.
// clang-format off
const Control Controls[] = {
    // kind          name         caption            left  top   width height font tab
    { Kind::TextBox, "Text1",     "",                120,  120,  2535, 375,  {}, 0 },
    { Kind::TextBox, "Text2",     "",                120,  720,  2535, 375,  {}, 1 },
    { Kind::TextBox, "Text3",     "",                120,  1320, 2535, 375,  {}, 7 },
    { Kind::TextBox, "Text4",     "Text4",           6840, 7080, 2535, 375,  {}, 46 },

    { Kind::Label,   "Label3",    "     1 ЧИСЛО",    2760, 120,  615,  375,  {}, 14 },
    { Kind::Label,   "Label2",    "     2 ЧИСЛО",    2760, 720,  615,  375,  {}, 13 },
    { Kind::Label,   "Label1",    "ОТВЕТ",           2760, 1320, 615,  375,  {}, 12 },
    { Kind::Label,   "Label4",    "П А М Я Т Ь",     120,  1920, 1095, 255,  {}, 42 },

    { Kind::Button,  "Command1",  "Сумма",           3600, 120,  1815, 375,  {}, 2 },
    { Kind::Button,  "Command2",  "Вычитание",       3600, 720,  1815, 375,  {}, 3 },
    { Kind::Button,  "Command3",  "Деление",         3600, 1320, 1815, 375,  {}, 4 },
    { Kind::Button,  "Command4",  "Умножение",       3600, 1920, 1815, 375,  {}, 5 },
    { Kind::Button,  "Command5",  "Степень",         3600, 2520, 1815, 375,  {}, 6 },
    { Kind::Button,  "Command6",  "Корень",          3600, 3120, 1815, 375,  {}, 8 },
    { Kind::Button,  "Command7",  "SIN",             5640, 120,  2295, 855,  {}, 9 },
    { Kind::Button,  "Command8",  "COS",             5640, 1200, 2295, 855,  {}, 10 },
    { Kind::Button,  "Command12", "tg",              5640, 2280, 2295, 495,  {}, 16 },
    { Kind::Button,  "Command13", "ctg",             5640, 3000, 2295, 495,  {}, 17 },
    { Kind::Button,  "Command11", "Сброс",           1560, 1920, 1815, 375,  {}, 11 },
    { Kind::Button,  "Command38", "Memory",          120,  2400, 1215, 255,  {}, 43 },
    { Kind::Button,  "Command40", "1",               120,  2640, 615,  255,  {}, 45 },
    { Kind::Button,  "Command39", "2",               720,  2640, 615,  255,  {}, 44 },
    { Kind::Button,  "Command41", "Стереть M",       120,  2880, 1215, 255,  {}, 47 },
    { Kind::Button,  "Command9",  "Выход",           6960, 4200, 975,  375,  {}, 15 },

    // The first keypad, for Text1.
    { Kind::Button,  "Command14", "1",               1680, 2520, 255,  255,  {}, 18 },
    { Kind::Button,  "Command15", "2",               1920, 2520, 255,  255,  {}, 19 },
    { Kind::Button,  "Command16", "3",               2160, 2520, 255,  255,  {}, 20 },
    { Kind::Button,  "Command17", "4",               1680, 2760, 255,  255,  {}, 21 },
    { Kind::Button,  "Command18", "5",               1920, 2760, 255,  255,  {}, 22 },
    { Kind::Button,  "Command19", "6",               2160, 2760, 255,  255,  {}, 23 },
    { Kind::Button,  "Command20", "7",               1680, 3000, 255,  255,  {}, 24 },
    { Kind::Button,  "Command21", "8",               1920, 3000, 255,  255,  {}, 25 },
    { Kind::Button,  "Command22", "9",               2160, 3000, 255,  255,  {}, 26 },
    { Kind::Button,  "Command25", ".",               1680, 3240, 255,  255,  {}, 29 },
    { Kind::Button,  "Command23", "0",               1920, 3240, 255,  255,  {}, 27 },
    { Kind::Button,  "Command24", "+-",              2160, 3240, 255,  255,  {}, 28 },

    // The second keypad, for Text2.
    { Kind::Button,  "Command26", "1",               2640, 2520, 255,  255,  {}, 30 },
    { Kind::Button,  "Command27", "2",               2880, 2520, 255,  255,  {}, 31 },
    { Kind::Button,  "Command28", "3",               3120, 2520, 255,  255,  {}, 32 },
    { Kind::Button,  "Command29", "4",               2640, 2760, 255,  255,  {}, 33 },
    { Kind::Button,  "Command30", "5",               2880, 2760, 255,  255,  {}, 34 },
    { Kind::Button,  "Command31", "6",               3120, 2760, 255,  255,  {}, 35 },
    { Kind::Button,  "Command32", "7",               2640, 3000, 255,  255,  {}, 36 },
    { Kind::Button,  "Command33", "8",               2880, 3000, 255,  255,  {}, 37 },
    { Kind::Button,  "Command34", "9",               3120, 3000, 255,  255,  {}, 38 },
    { Kind::Button,  "Command37", ".",               2640, 3240, 255,  255,  {}, 41 },
    { Kind::Button,  "Command35", "0",               2880, 3240, 255,  255,  {}, 39 },
    { Kind::Button,  "Command36", "+-",              3120, 3240, 255,  255,  {}, 40 },
};

// The frames of the panels, as the union of their segments: {x1, y1, x2, y2}.
const Segment Lines[] = {
    { 0,    0,    8040, 0 },
    { 0,    600,  5520, 600 },
    { 5520, 1080, 8040, 1080 },
    { 0,    1200, 5520, 1200 },
    { 0,    1800, 5520, 1800 },
    { 5520, 2160, 8040, 2160 },
    { 0,    2280, 1440, 2280 },
    { 1440, 2400, 5520, 2400 },
    { 5520, 2880, 8160, 2880 }, // runs past the client area and is cut off
    { 3480, 3000, 5520, 3000 },
    { 0,    3240, 1440, 3240 },
    { 1560, 3600, 8040, 3600 },
    { 6840, 4080, 8040, 4080 },
    { 6840, 4680, 8040, 4680 },
    { 0,    0,    0,    3240 },
    { 1440, 1800, 1440, 3240 },
    { 1560, 2400, 1560, 3600 },
    { 2520, 2400, 2520, 3600 },
    { 3480, 0,    3480, 3600 },
    { 5520, 0,    5520, 3600 },
    { 6840, 4080, 6840, 4680 },
    { 8040, 0,    8040, 3600 },
    { 8040, 4080, 8040, 4680 },
};
// clang-format on

template <Operation operation> Texts calculate(const Texts &texts, std::string_view separator)
{
    return calculator::Calculate(texts, operation, separator);
}

template <Operand operand, char key> Texts append(const Texts &texts, std::string_view)
{
    return calculator::AppendKey(texts, operand, key);
}

template <Operand operand> Texts changeSign(const Texts &texts, std::string_view separator)
{
    return calculator::ChangeSign(texts, operand, separator);
}

template <Operand operand> Texts recall(const Texts &texts, std::string_view separator)
{
    return calculator::RecallMemory(texts, operand, separator);
}

Texts reset(const Texts &texts, std::string_view)
{
    return calculator::Reset(texts);
}

Texts clearMemory(const Texts &texts, std::string_view)
{
    return calculator::ClearMemory(texts);
}

struct Wiring {
    const char *button;
    Texts (*operation)(const Texts &, std::string_view separator);
    bool answers = false; // writes the answer box, whose new text is then said at the focus
};

const Wiring Buttons[] = {
    { "Command1", calculate<Operation::Sum>, true },
    { "Command2", calculate<Operation::Difference>, true },
    { "Command3", calculate<Operation::Quotient>, true },
    { "Command4", calculate<Operation::Product>, true },
    { "Command5", calculate<Operation::Power>, true },
    { "Command6", calculate<Operation::SquareRoot>, true },
    { "Command7", calculate<Operation::Sine>, true },
    { "Command8", calculate<Operation::Cosine>, true },
    { "Command12", calculate<Operation::Tangent>, true },
    { "Command13", calculate<Operation::Cotangent>, true },
    { "Command11", reset },
    { "Command38", calculator::StoreMemory },
    { "Command40", recall<Operand::First> },
    { "Command39", recall<Operand::Second> },
    { "Command41", clearMemory },

    { "Command14", append<Operand::First, '1'> },
    { "Command15", append<Operand::First, '2'> },
    { "Command16", append<Operand::First, '3'> },
    { "Command17", append<Operand::First, '4'> },
    { "Command18", append<Operand::First, '5'> },
    { "Command19", append<Operand::First, '6'> },
    { "Command20", append<Operand::First, '7'> },
    { "Command21", append<Operand::First, '8'> },
    { "Command22", append<Operand::First, '9'> },
    { "Command23", append<Operand::First, '0'> },
    { "Command25", append<Operand::First, '.'> },
    { "Command24", changeSign<Operand::First> },

    { "Command26", append<Operand::Second, '1'> },
    { "Command27", append<Operand::Second, '2'> },
    { "Command28", append<Operand::Second, '3'> },
    { "Command29", append<Operand::Second, '4'> },
    { "Command30", append<Operand::Second, '5'> },
    { "Command31", append<Operand::Second, '6'> },
    { "Command32", append<Operand::Second, '7'> },
    { "Command33", append<Operand::Second, '8'> },
    { "Command34", append<Operand::Second, '9'> },
    { "Command35", append<Operand::Second, '0'> },
    { "Command37", append<Operand::Second, '.'> },
    { "Command36", changeSign<Operand::Second> },
};

// What a screen reader says: the text boxes by the labels beside them, the keys whose caption is
// a symbol in words, and each keypad's digits with the number they go into.
// clang-format off
const shell::AccessibleText Accessible[] = {
    { "Text1",     "1 ЧИСЛО",  "Label3" },
    { "Text2",     "2 ЧИСЛО",  "Label2" },
    { "Text3",     "ОТВЕТ",    "Label1" },
    { "Text4",     "Память",   nullptr, "Поле памяти, скрытое за краем окна" },
    { "Command7",  "Синус" },
    { "Command8",  "Косинус" },
    { "Command12", "Тангенс" },
    { "Command13", "Котангенс" },
    { "Command38", "Запомнить ответ" },
    { "Command40", "Из памяти в первое число" },
    { "Command39", "Из памяти во второе число" },
    { "Command41", "Стереть память" },

    { "Command14", "1 — первое число" },
    { "Command15", "2 — первое число" },
    { "Command16", "3 — первое число" },
    { "Command17", "4 — первое число" },
    { "Command18", "5 — первое число" },
    { "Command19", "6 — первое число" },
    { "Command20", "7 — первое число" },
    { "Command21", "8 — первое число" },
    { "Command22", "9 — первое число" },
    { "Command23", "0 — первое число" },
    { "Command25", "Десятичная точка в первом числе" },
    { "Command24", "Сменить знак первого числа" },

    { "Command26", "1 — второе число" },
    { "Command27", "2 — второе число" },
    { "Command28", "3 — второе число" },
    { "Command29", "4 — второе число" },
    { "Command30", "5 — второе число" },
    { "Command31", "6 — второе число" },
    { "Command32", "7 — второе число" },
    { "Command33", "8 — второе число" },
    { "Command34", "9 — второе число" },
    { "Command35", "0 — второе число" },
    { "Command37", "Десятичная точка во втором числе" },
    { "Command36", "Сменить знак второго числа" },
};
// clang-format on

std::string utf8(const QLineEdit *box)
{
    return box->text().toStdString();
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : shell::DesignSurface(
        "Form1", "Калькулятор 1.1", ClientWidth, ClientHeight, shell::LightGrey, parent)
{
    shell::buildControls(this, Controls);
    setSegments(Lines);
    shell::setAccessibleTexts(this, Accessible);
    // The memory box lies outside the window by design: the focus is not sent there by Tab,
    // where it would vanish and typed text would silently become the memory.
    findChild<QLineEdit *>(QStringLiteral("Text4"))->setFocusPolicy(Qt::ClickFocus);
    const char *const boxes[] = { "Text1", "Text2", "Text3", "Text4" };
    for (std::size_t i = 0; i < std::size(boxes); ++i)
        m_text[i] = findChild<QLineEdit *>(QString::fromLatin1(boxes[i]));

    for (const Wiring &wiring : Buttons) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(wiring.button));
        connect(button, &QPushButton::clicked, this, [this, wiring] {
            press(wiring.operation);
            if (wiring.answers)
                announceAnswer();
        });
    }
    auto *exit = findChild<QPushButton *>(QStringLiteral("Command9"));
    connect(exit, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);

    // The focus waits in the first number for the window's first activation.
    m_text[0]->setFocus(Qt::OtherFocusReason);
}

Texts CalculatorWindow::texts() const
{
    return { utf8(m_text[0]), utf8(m_text[1]), utf8(m_text[2]), utf8(m_text[3]) };
}

void CalculatorWindow::setTexts(const Texts &texts)
{
    const std::string *const values[]
        = { &texts.first, &texts.second, &texts.answer, &texts.memory };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const QString text = QString::fromStdString(*values[i]);
        // A box the operation did not change keeps its caret and its undo history.
        if (m_text[i]->text() != text)
            m_text[i]->setText(text);
    }
}

void CalculatorWindow::press(Press operation)
{
    // Read at every click, so that a change of the regional settings applies at once.
    const std::string separator = QLocale().decimalPoint().toStdString();
    setTexts(operation(texts(), separator));
}

void CalculatorWindow::announceAnswer()
{
    // The focus stays on the pressed button, where a screen reader hears what the box now says.
    shell::announceAtFocus(this, QStringLiteral("ОТВЕТ: ") + m_text[2]->text());
}

void CalculatorWindow::closeWindow()
{
    // Exactly what the close box does: the subwindow closes and is destroyed with its texts.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace calculator
