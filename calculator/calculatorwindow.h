#pragma once

#include "calculator/calculatorops.h"
#include "shell/designform.h"

#include <string_view>

class QLineEdit;

namespace calculator {

// The calculator "Калькулятор 1.1" (Form1): two numbers with a keypad each, ten operations, a
// memory box that lies outside the visible area, and "Выход". Its whole state is the text of its
// four text boxes; every button reads them, calls one operation and writes them back.
class CalculatorWindow : public shell::DesignSurface {
public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

private:
    using Press = calculator::Texts (*)(const calculator::Texts &, std::string_view separator);

    calculator::Texts texts() const;
    void setTexts(const calculator::Texts &texts);
    void press(Press operation);
    void announceAnswer();
    void closeWindow();

    QLineEdit *m_text[4] = {};
};

} // namespace calculator
