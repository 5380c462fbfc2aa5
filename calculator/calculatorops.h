#pragma once

#include <string>
#include <string_view>

// The calculator's operations as pure functions over the texts of its four text boxes. Every
// operation reads the texts it needs, converts them with texts::NumberFromText at that moment and
// returns the texts with its target replaced; the window keeps no numbers of its own.
namespace calculator {

struct Texts {
    std::string first; // Text1, the left operand and the operand of the one-operand functions
    std::string second; // Text2, the right operand
    std::string answer; // Text3, the last result or a refusal message
    std::string memory; // Text4, the memory box outside the visible area

    bool operator==(const Texts &) const = default;
};

enum class Operation {
    Sum,
    Difference,
    Quotient,
    Product,
    Power,
    SquareRoot,
    Sine,
    Cosine,
    Tangent,
    Cotangent,
};

enum class Operand { First, Second };

// One of the ten operation buttons: writes the result, a refusal or a failure message into the
// answer. The separator is the regional decimal separator, used for reading and for writing.
Texts Calculate(const Texts &texts, Operation operation, std::string_view separator);

// A keypad key: appends its character to the operand's text, whatever that text holds, unless
// the text box is full: then the text stays, as typing stops there.
Texts AppendKey(const Texts &texts, Operand operand, char key);

// "+-": rewrites the operand as its negated value in normal form ("12abc" becomes "-12").
Texts ChangeSign(const Texts &texts, Operand operand, std::string_view separator);

// "Сброс": the two numbers and the answer become one blank each; the memory stays.
Texts Reset(const Texts &texts);

// "Memory": stores the value of the answer (not its text) in the memory.
Texts StoreMemory(const Texts &texts, std::string_view separator);

// "1" and "2" under "Memory": write the memory's value into the operand.
Texts RecallMemory(const Texts &texts, Operand operand, std::string_view separator);

// "Стереть M": the memory becomes empty, which recalls as 0.
Texts ClearMemory(const Texts &texts);

} // namespace calculator
