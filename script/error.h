#pragma once

#include <exception>
#include <string>
#include <utility>

namespace script {

// The language's own error numbers that the engine and its functions raise.
namespace err {
constexpr int InvalidCall = 5; // Invalid procedure call or argument
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int OutOfStack = 28;
constexpr int ObjectNotSet = 91;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectRequired = 424;
constexpr int NotSupported = 438; // Object doesn't support this property or method
constexpr int WrongArgumentCount = 450;
constexpr int VariableUndefined = 500;
constexpr int SyntaxError = 1002;
constexpr int ExpectedLeftParen = 1005;
constexpr int ExpectedRightParen = 1006;
constexpr int ExpectedIdentifier = 1010;
constexpr int ExpectedExpression = 1023;
constexpr int ExpectedEndOfStatement = 1025;
constexpr int IdentifierTooLong = 1030;
constexpr int InvalidNumber = 1031;
constexpr int InvalidCharacter = 1032;
constexpr int UnterminatedString = 1033;
// The engine's own number for an evaluation that ran past ScriptControl::Timeout (the language
// has none: its host reports the time-out).
constexpr int Timeout = 6000;
} // namespace err

// A failed evaluation as the windows show it.
struct ScriptError {
    int number = 0; // the language's error number
    std::string description; // Russian, UTF-8
    int position = 0; // 1-based character position in the text for a syntax error, 0 otherwise
};

// The Russian description of an error number; an unknown number gets a generic text with it.
std::string ErrorDescription(int number);

// How errors travel inside the evaluator and out of built-in functions: `throw
// ScriptException(err::InvalidCall)`. The public API catches it and returns a ScriptError.
class ScriptException : public std::exception {
public:
    explicit ScriptException(int number, std::string detail = {}, int position = 0)
        : number_(number)
        , detail_(std::move(detail))
        , position_(position)
    {
    }
    int number() const noexcept { return number_; }
    // Extra text shown after the description, e.g. the name of a function for 13.
    const std::string &detail() const noexcept { return detail_; }
    int position() const noexcept { return position_; }
    const char *what() const noexcept override { return "script error"; }

    // A call of a name that is no function: the language's 13, worded as what it is.
    static ScriptException noSuchFunction(std::string name)
    {
        ScriptException e(err::TypeMismatch, std::move(name));
        e.noSuchFunction_ = true;
        return e;
    }
    // The error as the windows show it: description, then ": 'detail'" if there is one.
    ScriptError toError() const;

private:
    int number_;
    std::string detail_;
    int position_;
    bool noSuchFunction_ = false;
};

} // namespace script
