#include "script/dates/datetext.h"

#include "script/base/asciidigit.h"
#include "script/base/textunits.h"
#include "script/dates/datemath.h"
#include "script/value.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace script::datemath {

namespace {

struct Token {
    enum Kind { Number, Word, Colon } kind = Number;
    int value = 0;
    int digits = 0;
    std::u16string_view word; // into the lower-cased text
};

// Letters of names; the text is lower-cased before it is read.
bool isLetter(char16_t u)
{
    return (u >= u'a' && u <= u'z')
        || (u >= 0xC0 && u != 0xD7 && u != 0xF7 && !(u >= 0x2000 && u <= 0x206F));
}

bool startsWithWord(std::u16string_view name, std::u16string_view word)
{
    return word.size() >= 3 && word.size() <= name.size() && name.substr(0, word.size()) == word;
}

std::u16string lowerName(const std::string &utf8)
{
    std::u16string name = text::Lower(Utf16FromUtf8(utf8));
    while (!name.empty() && name.back() == u'.')
        name.pop_back();
    return name;
}

// A month named by at least its first three letters: in English, in the regional names, and
// under Russian settings in the genitive that dates are written with («15 января 2000»).
int monthFromWord(std::u16string_view word, const Regional &regional)
{
    static const char16_t *const english[] = { u"january", u"february", u"march", u"april", u"may",
        u"june", u"july", u"august", u"september", u"october", u"november", u"december" };
    static const char16_t *const russianGenitive[] = { u"января", u"февраля", u"марта", u"апреля",
        u"мая", u"июня", u"июля", u"августа", u"сентября", u"октября", u"ноября", u"декабря" };
    for (std::size_t m = 0; m < 12; ++m) {
        if (startsWithWord(english[m], word)
            || startsWithWord(lowerName(regional.monthNames[m]), word)
            || word == lowerName(regional.abbreviatedMonthNames[m]))
            return int(m) + 1;
        if (regional.localeId == 1049 && startsWithWord(russianGenitive[m], word))
            return int(m) + 1;
    }
    return 0;
}

// A date with a time has at most nine tokens; a text with many more is no date and is not read
// any further, so a fixed array holds the tokens of every text that can be one.
constexpr std::size_t MostTokens = 16;

struct Tokens {
    std::array<Token, MostTokens> items;
    std::size_t size = 0;
};

// Splits a lower-cased text into numbers, words and colons; blanks, "/", "-", "." and "," only
// part them.
bool tokenize(std::u16string_view text, Tokens &tokens)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t u = text[i];
        Token t;
        if (IsAsciiDigit(u)) {
            while (i < text.size() && IsAsciiDigit(text[i])) {
                if (t.digits < 9)
                    t.value = t.value * 10 + (text[i] - u'0');
                ++t.digits;
                ++i;
            }
            if (t.digits > 4)
                return false;
        } else if (isLetter(u)) {
            const std::size_t start = i;
            while (i < text.size() && isLetter(text[i]))
                ++i;
            t.kind = Token::Word;
            t.word = text.substr(start, i - start);
            // "г." after a Russian year.
            if (t.word == u"г")
                continue;
        } else if (u == u':') {
            t.kind = Token::Colon;
            ++i;
        } else if (u == u' ' || u == u'\t' || u == u'/' || u == u'-' || u == u'.' || u == u',') {
            ++i;
            continue;
        } else {
            return false;
        }
        if (tokens.size == MostTokens)
            return false;
        tokens.items[tokens.size++] = t;
    }
    return tokens.size > 0;
}

int fullYear(const Token &t)
{
    if (t.digits <= 2)
        return YearOfTwoDigits(t.value);
    return t.value;
}

// The words that mark a time as before or after noon: English and the regional ones.
struct HalfDay {
    std::u16string am;
    std::u16string pm;

    bool marks(const Token &t) const
    {
        return t.kind == Token::Word
            && (t.word == u"am" || t.word == u"pm" || (!am.empty() && t.word == am)
                || (!pm.empty() && t.word == pm));
    }
    bool isAfternoon(const Token &t) const
    {
        return t.word == u"pm" || (!pm.empty() && t.word == pm);
    }
};

// Whether ts[i] begins a time, which is number ":" number [":" number] [half-day] or number
// half-day.
bool startsTime(std::span<const Token> ts, std::size_t i, const HalfDay &halfDay)
{
    return ts[i].kind == Token::Number
        && ((i + 2 < ts.size() && ts[i + 1].kind == Token::Colon && ts[i + 2].kind == Token::Number)
            || (i + 1 < ts.size() && halfDay.marks(ts[i + 1])));
}

// Reads the time that starts at ts[i] into `time`; the index past it, or nothing when a field
// lies outside its range.
std::optional<std::size_t> readTime(
    std::span<const Token> ts, std::size_t i, const HalfDay &halfDay, ClockTime &time)
{
    int fields[3] = { ts[i].value, 0, 0 };
    int count = 1;
    std::size_t j = i + 1;
    while (count < 3 && j + 1 < ts.size() && ts[j].kind == Token::Colon
        && ts[j + 1].kind == Token::Number) {
        fields[count++] = ts[j + 1].value;
        j += 2;
    }
    if (j < ts.size() && halfDay.marks(ts[j])) {
        if (fields[0] < 1 || fields[0] > 12)
            return std::nullopt;
        fields[0] = fields[0] % 12 + (halfDay.isAfternoon(ts[j]) ? 12 : 0);
        ++j;
    }
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59)
        return std::nullopt;
    time = { fields[0], fields[1], fields[2] };
    return j;
}

// A text's tokens parted into its time, if it has one, and the tokens of its date.
struct TimeAndDate {
    bool hasTime = false;
    ClockTime time;
    Tokens date;
};

// False for a text with two times, a time out of range or a colon outside a time.
bool splitTime(std::span<const Token> ts, const HalfDay &halfDay, TimeAndDate &out)
{
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!startsTime(ts, i, halfDay)) {
            if (ts[i].kind == Token::Colon)
                return false;
            out.date.items[out.date.size++] = ts[i];
            continue;
        }
        if (out.hasTime)
            return false;
        out.hasTime = true;
        const std::optional<std::size_t> end = readTime(ts, i, halfDay, out.time);
        if (!end)
            return false;
        i = *end - 1;
    }
    return true;
}

// What the tokens of a date hold: at most three numbers and at most one month's name.
struct DateParts {
    std::array<Token, 3> numbers;
    std::size_t count = 0;
    int month = 0;
};

bool gatherDateParts(std::span<const Token> tokens, const Regional &regional, DateParts &parts)
{
    for (const Token &t : tokens) {
        if (t.kind == Token::Number) {
            if (parts.count == parts.numbers.size())
                return false;
            parts.numbers[parts.count++] = t;
        } else if (const int m = monthFromWord(t.word, regional); m != 0 && parts.month == 0) {
            parts.month = m;
        } else {
            // Any other word, a weekday's name too: the language reads no long date that names
            // the day of the week.
            return false;
        }
    }
    return true;
}

std::optional<CivilDate> dateIfValid(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        return std::nullopt;
    return CivilDate { year, month, day };
}

// Day and month of two numbers in the given order, else the other way round.
std::optional<CivilDate> readDayAndMonth(int year, int first, int second, bool dayFirst)
{
    const int month = dayFirst ? second : first;
    const int day = dayFirst ? first : second;
    if (const auto date = dateIfValid(year, month, day))
        return date;
    return dateIfValid(year, day, month);
}

// date: a month's name with a day, a year, or both in either order; the name stands anywhere
std::optional<CivilDate> readNamedMonthDate(const DateParts &parts, int currentYear)
{
    const Token &a = parts.numbers[0];
    const Token &b = parts.numbers[1];
    if (parts.count == 1) {
        if (a.digits <= 2)
            if (const auto date = dateIfValid(currentYear, parts.month, a.value))
                return date;
        return dateIfValid(fullYear(a), parts.month, 1);
    }
    if (parts.count == 2) {
        if (a.digits <= 2)
            if (const auto date = dateIfValid(fullYear(b), parts.month, a.value))
                return date;
        if (b.digits <= 2)
            return dateIfValid(fullYear(a), parts.month, b.value);
    }
    return std::nullopt;
}

// date: year month day | day and month in the regional order [year] | month year
std::optional<CivilDate> readNumericDate(
    const DateParts &parts, Regional::DateOrder order, int currentYear)
{
    const Token &a = parts.numbers[0];
    const Token &b = parts.numbers[1];
    const bool dayFirst = order == Regional::DateOrder::DayMonthYear;
    if (parts.count == 3) {
        if (a.digits >= 3)
            return dateIfValid(a.value, b.value, parts.numbers[2].value);
        return readDayAndMonth(fullYear(parts.numbers[2]), a.value, b.value, dayFirst);
    }
    if (parts.count == 2) {
        if (a.digits <= 2 && b.digits <= 2)
            if (const auto date = readDayAndMonth(currentYear, a.value, b.value, dayFirst))
                return date;
        if (a.digits <= 2)
            return dateIfValid(fullYear(b), a.value, 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<double> DateFromText(
    std::u16string_view text, const Regional &regional, Regional::DateOrder order, int currentYear)
{
    const std::u16string lowered = text::Lower(text);
    Tokens tokens;
    if (!tokenize(lowered, tokens))
        return std::nullopt;
    const HalfDay halfDay { lowerName(regional.amDesignator), lowerName(regional.pmDesignator) };
    TimeAndDate split;
    if (!splitTime(std::span<const Token>(tokens.items.data(), tokens.size), halfDay, split))
        return std::nullopt;
    DateParts parts;
    if (!gatherDateParts(
            std::span<const Token>(split.date.items.data(), split.date.size), regional, parts))
        return std::nullopt;
    // A time alone is a time on day 0.
    if (parts.month == 0 && parts.count == 0 && split.hasTime)
        return Compose(CivilDate {}, split.time);
    const std::optional<CivilDate> date = parts.month != 0
        ? readNamedMonthDate(parts, currentYear)
        : readNumericDate(parts, order, currentYear);
    if (!date)
        return std::nullopt;
    return Compose(*date, split.time);
}

} // namespace script::datemath
