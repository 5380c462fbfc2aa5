#include "formula/formulawindow.h"

#include "formula/evaluation.h"
#include "formula/formulaedit.h"
#include "shell/accessibletext.h"
#include "shell/localeregional.h"
#include "shell/messages.h"
#include "texts/textboxlimit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include <optional>
#include <string>
#include <utility>

namespace {

using shell::Control;
using shell::Kind;

constexpr shell::Font WindowFont { "MS Sans Serif", 8.25, true };
constexpr shell::Font LabelFont { "MS Sans Serif", 8.25, false };
constexpr shell::Font KeyFont { "MS Sans Serif", 24, true };
constexpr shell::Font AnswerFont { "MS Sans Serif", 18, true };
constexpr shell::Font NoteFont { "MS Sans Serif", 12, true };
constexpr shell::Font Inherit {};

// Label1 wraps its three words onto three lines through its runs of blanks.
// clang-format off
constexpr Control Controls[] = {
    // kind          name         caption                                      left  top   width height font        tab
    { Kind::TextBox, "Text1",     "",                                          0,    0,    7215, 285,   Inherit,    0 },
    { Kind::Button,  "Command1",  "СУММА (+)",                                 120,  480,  1575, 255,   Inherit,    1 },
    { Kind::Button,  "Command2",  "МИНУС (-)",                                 120,  720,  1575, 255,   Inherit,    2 },
    { Kind::Button,  "Command3",  "УМНОЖЕНИЕ (*)",                             120,  960,  1575, 495,   Inherit,    3 },
    { Kind::Button,  "Command4",  "ДЕЛЕНИЕ (/)",                               120,  1440, 1575, 255,   Inherit,    4 },
    { Kind::Button,  "Command5",  "КОРЕНЬ (SQR)",                              1920, 1200, 1575, 255,   Inherit,    5 },
    { Kind::Button,  "Command6",  "СТЕПЕНЬ (^X)",                              1920, 960,  1575, 255,   Inherit,    6 },
    { Kind::TextBox, "Text2",     "",                                          1920, 480,  2895, 285,   Inherit,    7 },
    { Kind::Label,   "Label1",    "ВВЕСТИ             ПОКАЗАТЕЛЬ  СТЕПЕНИ",    3600, 840,  1215, 615,   LabelFont,  8 },
    { Kind::Button,  "Command8",  "СБРОС",                                     120,  5040, 2535, 735,   KeyFont,    9 },
    { Kind::Button,  "Command16", "ВВЕСТИ В СТЕПЕНЬ ВСЕ ВЫРАЖЕНИЕ НА ДИСПЛЕЕ", 2880, 1680, 3015, 1335,  Inherit,    10 },
    { Kind::TextBox, "Text10",    "",                                          2880, 3120, 3015, 285,   Inherit,    11 },
    { Kind::Button,  "Command18", "ВЫВЕСТИ ИЗ ВЫРАЖЕНИЯ КОРЕНЬ",               2880, 4440, 3015, 735,   Inherit,    12 },
    { Kind::Button,  "Command19", "НАИТИ МОДУЛЬ ВЫРАЖЕНИЯ",                    2880, 5160, 3015, 615,   Inherit,    13 },
    { Kind::Button,  "Command20", "ОТВЕТ",                                     5160, 360,  2055, 1095,  AnswerFont, 14 },
    { Kind::Button,  "Command21", "(",                                         1800, 1560, 495,  255,   Inherit,    15 },
    { Kind::Button,  "Command22", ")",                                         2280, 1560, 495,  255,   Inherit,    16 },
    { Kind::Button,  "Command23", "1",                                         120,  1920, 855,  735,   KeyFont,    17 },
    { Kind::Button,  "Command24", "2",                                         960,  1920, 855,  735,   KeyFont,    18 },
    { Kind::Button,  "Command25", "3",                                         1800, 1920, 855,  735,   KeyFont,    19 },
    { Kind::Button,  "Command26", "4",                                         120,  2640, 855,  735,   KeyFont,    20 },
    { Kind::Button,  "Command27", "5",                                         960,  2640, 855,  735,   KeyFont,    21 },
    { Kind::Button,  "Command28", "6",                                         1800, 2640, 855,  735,   KeyFont,    22 },
    { Kind::Button,  "Command29", "9",                                         1800, 3360, 855,  735,   KeyFont,    23 },
    { Kind::Button,  "Command30", "8",                                         960,  3360, 855,  735,   KeyFont,    24 },
    { Kind::Button,  "Command31", "7",                                         120,  3360, 855,  735,   KeyFont,    25 },
    { Kind::Button,  "Command7",  "+/-",                                       120,  4080, 855,  735,   KeyFont,    26 },
    { Kind::Button,  "Command9",  "0",                                         960,  4080, 855,  735,   KeyFont,    27 },
    { Kind::Button,  "Command10", ".",                                         1800, 4080, 855,  735,   KeyFont,    28 },
    { Kind::Label,   "Label2",    "Введите показатель функции",                2880, 3480, 3015, 855,   NoteFont,   29 },
};
// clang-format on

// The exponent boxes are named by the captions beside them, collapsed to single blanks.
const shell::AccessibleText Accessible[] = {
    { "Text1", "Дисплей выражения", nullptr,
        "Enter вычисляет ответ; стрелки вверх и вниз листают вычисленные выражения" },
    { "Text2", "ВВЕСТИ ПОКАЗАТЕЛЬ СТЕПЕНИ", "Label1", "Число, которое стоит вместо X" },
    { "Text10", "Введите показатель функции", "Label2", "Число, которое стоит вместо x" },
    { "Command21", "Открывающая скобка" },
    { "Command22", "Закрывающая скобка" },
    { "Command7", "Плюс-минус" },
    { "Command10", "Десятичная точка" },
};

// The boxes of the frame, (left, top)–(right, bottom); neighbours share their edges.
struct Box {
    int left, top, right, bottom;
};
constexpr Box Boxes[] = {
    { 0, 360, 1800, 1800 }, // operations
    { 1800, 360, 5040, 1560 }, // power and root
    { 1800, 1560, 2760, 1800 }, // parentheses
    { 0, 1800, 2760, 4920 }, // keypad
    { 0, 4920, 2760, 5880 }, // reset
    { 2760, 1560, 6000, 5880 }, // whole expression
};
constexpr shell::Segment InnerLines[] = {
    { 4920, 360, 4920, 1560 }, // the doubled right edge of power and root
    { 2760, 3480, 6000, 3480 }, // whole expression: above Label2
    { 2760, 4320, 6000, 4320 }, // whole expression: below Label2
};

QList<shell::Segment> frameLines()
{
    QList<shell::Segment> lines;
    for (const Box &b : Boxes) {
        lines.append({ b.left, b.top, b.right, b.top });
        lines.append({ b.left, b.bottom, b.right, b.bottom });
        lines.append({ b.left, b.top, b.left, b.bottom });
        lines.append({ b.right, b.top, b.right, b.bottom });
    }
    lines.append(QList<shell::Segment>(std::begin(InnerLines), std::end(InnerLines)));
    return lines;
}

// The cursor position, in UTF-16 units, before the text's character at a 1-based position that
// counts characters as the engine's errors do.
int cursorAt(const QString &text, int position)
{
    int offset = 0;
    for (int character = 1; character < position && offset < text.size(); ++character)
        offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
    return offset;
}

} // namespace

FormulaWindow::FormulaWindow(QWidget *parent)
    : shell::DesignSurface("Form2", "ВЫЧИСЛИТЕЛЬ ФОРМУЛ", 7320, 5925, shell::LightGrey, parent)
    , m_busyInput(this)
{
    setFont(shell::makeFont(WindowFont));
    shell::buildControls(this, Controls);
    setSegments(frameLines());
    shell::setAccessibleTexts(this, Accessible);

    // Label2 lies over both separators of its compartment; its colour is the window's own, so it
    // is left unfilled and the separators show through it.
    findChild<QWidget *>(QStringLiteral("Label2"))->setAutoFillBackground(false);

    m_display = findChild<QLineEdit *>(QStringLiteral("Text1"));
    m_capitalExponent = findChild<QLineEdit *>(QStringLiteral("Text2"));
    m_smallExponent = findChild<QLineEdit *>(QStringLiteral("Text10"));
    // The display is first in the tab order and has the focus when the window opens.
    m_display->setFocus();

    for (const formula::EditOperation &operation : formula::EditOperations()) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(operation.button));
        connect(button, &QPushButton::clicked, this, [this, &operation] { edit(operation); });
    }
    auto *answerButton = findChild<QPushButton *>(QStringLiteral("Command20"));
    connect(answerButton, &QPushButton::clicked, this, &FormulaWindow::answer);
    // Enter in the display presses "ОТВЕТ".
    connect(m_display, &QLineEdit::returnPressed, answerButton, &QPushButton::click);
    m_display->installEventFilter(this);
}

// Up and Down in the display walk through the history; a single-line box has no use of its own
// for them. The display's context menu gets the same two steps for the mouse.
bool FormulaWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display && event->type() == QEvent::ContextMenu) {
        showDisplayMenu(static_cast<const QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched != m_display || event->type() != QEvent::KeyPress)
        return shell::DesignSurface::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool up = key->key() == Qt::Key_Up;
    if ((!up && key->key() != Qt::Key_Down)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return shell::DesignSurface::eventFilter(watched, event);
    recall(up);
    return true;
}

void FormulaWindow::recall(bool older)
{
    const std::optional<std::string> recalled
        = older ? m_history.older(m_display->text().toStdString()) : m_history.newer();
    if (!recalled)
        return;
    m_display->setText(QString::fromStdString(*recalled));
    shell::announceAtFocus(this, m_display->text());
}

// The box's own menu, as it would show it, with the history's two steps below; the key of each
// is told beside it.
void FormulaWindow::showDisplayMenu(const QPoint &globalPos)
{
    QMenu *menu = m_display->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("Text1Menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction *older = menu->addAction(
        QStringLiteral("Предыдущее выражение\tВверх"), this, [this] { recall(true); });
    older->setObjectName(QStringLiteral("mnuOlderExpression"));
    older->setEnabled(m_history.hasOlder());
    QAction *newer = menu->addAction(
        QStringLiteral("Следующее выражение\tВниз"), this, [this] { recall(false); });
    newer->setObjectName(QStringLiteral("mnuNewerExpression"));
    newer->setEnabled(m_history.hasNewer());
    menu->popup(globalPos);
}

// An edit that would make the display longer than it holds is not made, as a key is not typed
// into a full box: a cut display would be another expression.
void FormulaWindow::edit(const formula::EditOperation &operation)
{
    const std::string edited = formula::ApplyEdit(operation, m_display->text().toStdString());
    if (texts::FitsTextBox(edited))
        m_display->setText(QString::fromStdString(edited));
}

// "ОТВЕТ": the display is written only once a value with a text form has come back, so a failed
// evaluation never loses what was typed, and shows where it fails by its text cursor.
void FormulaWindow::answer()
{
    // A press that is no input of the user's (a screen reader's action) waits for no evaluation.
    if (m_busyInput.busy())
        return;
    m_scriptControl1.setRegional(shell::RegionalFromLocale(QLocale()));
    std::string expression = m_display->text().toStdString();
    const std::string text2 = m_capitalExponent->text().toStdString();
    const std::string text10 = m_smallExponent->text().toStdString();
    // An evaluation may take seconds: the wait cursor shows, Esc stops it, and the clicks and keys
    // that came meanwhile are dropped instead of acting on the new display.
    const script::Result<std::string> outcome = [&] {
        shell::BusyStretch busy(m_busyInput);
        busy.stops(m_scriptControl1);
        return busy.run(
            [&] { return formula::EvaluateDisplay(expression, text2, text10, m_scriptControl1); });
    }();
    if (!outcome.ok()) {
        if (outcome.error().position > 0)
            m_display->setCursorPosition(cursorAt(m_display->text(), outcome.error().position));
        shell::ShowMessage(
            this, QMessageBox::Warning, QString::fromStdString(outcome.error().description));
        return;
    }
    m_display->setText(QString::fromStdString(outcome.value()));
    shell::announceAtFocus(this, m_display->text());
    m_history.record(std::move(expression), outcome.value());
}
