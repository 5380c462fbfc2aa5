#include "script/error.h"

#include <algorithm>
#include <iterator>

namespace script {

namespace {

struct Description {
    int number;
    const char *text;
};

// Sorted by number.
constexpr Description descriptions[] = {
    { err::InvalidCall, "Неверный вызов процедуры или неверный аргумент" },
    { err::Overflow, "Переполнение" },
    { err::OutOfMemory, "Недостаточно памяти" },
    { err::SubscriptOutOfRange, "Индекс вне допустимого диапазона" },
    { err::DivisionByZero, "Деление на ноль" },
    { err::TypeMismatch, "Несоответствие типа" },
    { err::OutOfStack, "Недостаточно места в стеке" },
    { err::ObjectNotSet, "Объектная переменная не задана" },
    { err::InvalidUseOfNull, "Недопустимое использование Null" },
    { err::ObjectRequired, "Требуется объект" },
    { err::NotSupported, "Объект не поддерживает это свойство или метод" },
    { err::WrongArgumentCount, "Неверное число аргументов или недопустимое присвоение свойству" },
    { err::VariableUndefined, "Переменная не определена" },
    { err::SyntaxError, "Синтаксическая ошибка" },
    { err::ExpectedLeftParen, "Ожидается \"(\"" },
    { err::ExpectedRightParen, "Ожидается \")\"" },
    { err::ExpectedIdentifier, "Ожидается идентификатор" },
    { err::ExpectedExpression, "Ожидается выражение" },
    { err::ExpectedEndOfStatement, "Ожидается конец инструкции" },
    { err::IdentifierTooLong, "Слишком длинный идентификатор" },
    { err::InvalidNumber, "Недопустимое число" },
    { err::InvalidCharacter, "Недопустимый знак" },
    { err::UnterminatedString, "Незавершённая строковая константа" },
    { err::Timeout, "Превышено время ожидания: вычисление прервано" },
};

} // namespace

std::string ErrorDescription(int number)
{
    const auto it = std::lower_bound(std::begin(descriptions), std::end(descriptions), number,
        [](const Description &d, int n) { return d.number < n; });
    if (it != std::end(descriptions) && it->number == number)
        return it->text;
    return "Ошибка выполнения " + std::to_string(number);
}

ScriptError ScriptException::toError() const
{
    std::string text
        = noSuchFunction_ ? std::string("Нет такой функции") : ErrorDescription(number_);
    if (!detail_.empty())
        text += ": '" + detail_ + "'";
    return ScriptError { number_, std::move(text), position_ };
}

} // namespace script
