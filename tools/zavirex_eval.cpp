// Evaluates expressions, one a line, from the files named as arguments or from standard input,
// with one engine instance, and prints for each "TypeName<TAB>text" or "Error N<TAB>description",
// with "." as decimal point, under English (United States) regional settings or under those the
// formula calculator builds for the locale named by --locale.
//
// The command line is read by hand: a few options do not justify a parser; Qt Core is linked
// only for the one rule that turns a locale into the engine's regional settings.

#include "script/error.h"
#include "script/scriptcontrol.h"
#include "script/value.h"
#include "shell/localeregional.h"
#include "texts/buildversion.h"
#include "texts/textfromvalue.h"
#include "tools/blockoutput.h"
#include "tools/inputoutput.h"
#include "tools/lineinput.h"
#include "tools/userlanguage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QLocale>
#include <QString>

namespace {

constexpr std::string_view Name = "zavirex-eval";

// The tool's own texts, in English and in Russian.
struct Texts {
    std::string_view usage;
    std::string_view unknownOption; // before the option
    std::string_view unknownOptionEnd; // after it
    std::string_view missingLocale;
    std::string_view unknownLocale; // before the name
    std::string_view unknownLocaleEnd; // after it
    std::string_view tryHelp;
};

constexpr Texts English {
    R"(Usage: zavirex-eval [options] [file...]
Evaluates the expressions of ZAVIREX (ЗАВИРЕКС), one a line, read from each file in turn or from
standard input when no file is named ("-" names standard input), and prints one line for each:
the value's type name, a tab and its text, or "Error N", a tab and the error's description.

Options:
  --locale NAME  Evaluates under the regional settings that the formula calculator uses under
                 the locale NAME (for example ru_RU): its decimal separator, dates, month and day
                 names, currency and alphabetical order. Without it the expressions are evaluated
                 under English (United States) settings, whatever the user's locale, so that they
                 answer alike everywhere. The answers always write "." as decimal point.
  -h, --help     Displays this help.
  -v, --version  Displays version information.
  --             Ends the options: every later argument is a file.
)",
    "unknown option '",
    "'",
    "option '--locale' needs a locale name",
    "unknown locale '",
    "'",
    "Try 'zavirex-eval --help' for more information.",
};

constexpr Texts Russian {
    R"(Использование: zavirex-eval [параметры] [файл...]
Вычисляет выражения ЗАВИРЕКС (ZAVIREX), по одному в строке, из каждого файла по очереди или из
стандартного ввода, если файлы не названы («-» означает стандартный ввод), и выводит для каждого
одну строку: имя типа значения, табуляцию и его текст или «Error N», табуляцию и описание ошибки.

Параметры:
  --locale ИМЯ   Вычисление по региональным настройкам, которые вычислитель формул берёт
                 для локали ИМЯ (например, ru_RU): десятичный разделитель, даты, названия
                 месяцев и дней, денежный формат и алфавитный порядок. Без него выражения
                 вычисляются по настройкам «английский (США)», какой бы ни была локаль
                 пользователя, чтобы везде давать одни и те же ответы. Десятичный знак
                 в ответах всегда «.».
  -h, --help     Вывод этой справки.
  -v, --version  Вывод сведений о версии.
  --             Конец параметров: все следующие аргументы — файлы.
)",
    "неизвестный параметр «",
    "»",
    "параметру «--locale» нужно имя локали",
    "неизвестная локаль «",
    "»",
    "Справка: «zavirex-eval --help».",
};

// The texts in the user's language.
const Texts &chooseTexts()
{
    return evaltool::UserSpeaksRussian() ? Russian : English;
}

// Keeps every answer on its line: "\" becomes "\\", a control character "\uXXXX".
void appendEscaped(std::string &out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    static constexpr auto Special = [] {
        std::array<bool, 256> special {};
        for (int c = 0; c < 0x20; ++c)
            special[c] = true;
        special['\\'] = true;
        return special;
    }();
    const auto special = [](char c) { return Special[static_cast<unsigned char>(c)]; };
    for (const char *plain = text.data(), *end = plain + text.size();;) {
        const char *at = std::find_if(plain, end, special);
        out.append(plain, std::size_t(at - plain));
        if (at == end)
            return;
        const auto u = static_cast<unsigned char>(*at);
        if (u == '\\') {
            out += "\\\\";
        } else {
            const char code[] = { '\\', 'u', '0', '0', Hex[u >> 4], Hex[u & 0xF] };
            out.append(code, sizeof code);
        }
        plain = at + 1;
    }
}

void appendError(std::string &out, const script::ScriptError &error)
{
    out += "Error ";
    out += std::to_string(error.number);
    out += '\t';
    appendEscaped(out, error.description);
    out += '\n';
}

void appendAnswer(std::string &out, script::ScriptControl &engine, std::string_view line)
{
    const script::EvalResult result = engine.Eval(line);
    if (!result.ok()) {
        appendError(out, result.error());
        return;
    }
    // A value without a text form (Nothing, an array) shows its type name alone.
    out += script::TypeName(result.value());
    out += '\t';
    if (const std::optional<std::string> text
        = texts::TextFromValue(result.value(), engine.regional(), "."))
        appendEscaped(out, *text);
    out += '\n';
}

// Evaluates every line of the input; gives the errno of a failed read, 0 when none failed.
int evaluateLines(script::ScriptControl &engine, int input, evaltool::BlockOutput &output)
{
    // A line longer than the engine's memory budget is answered as the engine would answer it,
    // without being held whole first.
    evaltool::LineInput lines(input, script::MemoryBudget);
    std::string_view line;
    for (;;) {
        // Before the tool waits for more input, the answers so far go out: a line typed at a
        // terminal or sent down a pipe is answered at once, while a file is answered in blocks.
        if (!lines.lineAtHand() && !evaltool::InputWaiting(input))
            output.flush();
        const evaltool::LineInput::Next next = lines.next(line);
        if (next == evaltool::LineInput::Next::End)
            break;
        if (next == evaltool::LineInput::Next::Overlong)
            appendError(
                output.pending(), script::ScriptException(script::err::OutOfMemory).toError());
        else
            appendAnswer(output.pending(), engine, line);
        output.writeFullBlock();
    }
    return lines.readError();
}

struct CommandLine {
    enum class Action { Evaluate, Help, Version, Fail } action = Action::Evaluate;
    std::vector<std::string> files;
    // The engine's own defaults are English (United States) settings.
    script::Regional regional;
};

// Says what is wrong with the command line, and how to get help.
void refuse(CommandLine &line, std::string_view what, std::string_view name = {},
    std::string_view whatEnd = {})
{
    std::cerr << Name << ": " << what << name << whatEnd << '\n' << chooseTexts().tryHelp << '\n';
    line.action = CommandLine::Action::Fail;
}

// The regional settings of a locale that Qt knows by that name ("ru_RU", "ru", "de-CH"); none
// for a name Qt reads as no language at all, which it would quietly take for the C locale.
std::optional<script::Regional> regionalOfLocale(std::string_view name)
{
    const QString qtName = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QLocale locale(qtName);
    if (locale.language() == QLocale::C && qtName != QLatin1String("C"))
        return std::nullopt;
    return shell::RegionalFromLocale(locale);
}

CommandLine readCommandLine(int argc, char *argv[])
{
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            line.files.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (argument == "-v" || argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (argument == "--locale" || argument.starts_with("--locale=")) {
            const bool joined = argument != "--locale";
            if (!joined && i + 1 == argc) {
                refuse(line, chooseTexts().missingLocale);
                return line;
            }
            const std::string_view name
                = joined ? argument.substr(std::string_view("--locale=").size()) : argv[++i];
            const std::optional<script::Regional> regional = regionalOfLocale(name);
            if (!regional) {
                const Texts &texts = chooseTexts();
                refuse(line, texts.unknownLocale, name, texts.unknownLocaleEnd);
                return line;
            }
            line.regional = *regional;
        } else {
            const Texts &texts = chooseTexts();
            refuse(line, texts.unknownOption, argument, texts.unknownOptionEnd);
            return line;
        }
    }
    if (line.files.empty())
        line.files.emplace_back("-");
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::cout << chooseTexts().usage;
        return 0;
    case CommandLine::Action::Version:
        std::cout << Name << ' ' << ZAVIREX_VERSION_TEXT << '\n';
        return 0;
    case CommandLine::Action::Fail:
        return 2;
    case CommandLine::Action::Evaluate:
        break;
    }

    // One engine for the whole run, as one window has one: every file is read by the same.
    script::ScriptControl engine;
    engine.setRegional(commandLine.regional);
    evaltool::BlockOutput output(evaltool::StandardOutput);
    int status = 0;
    const auto complain = [&output, &status](std::string_view about, int error) {
        output.flush();
        std::cerr << Name << ": " << about << ": " << std::strerror(error) << '\n';
        status = 1;
    };
    for (const std::string &file : commandLine.files) {
        const bool standardInput = file == "-";
        const int input = standardInput ? evaltool::StandardInput : evaltool::OpenInput(file);
        if (input < 0) {
            complain(file, errno);
            continue;
        }
        if (const int error = evaluateLines(engine, input, output); error != 0)
            complain(file, error);
        if (!standardInput)
            evaltool::CloseInput(input);
        if (output.writeError() != 0)
            break;
    }
    output.flush();
    if (const int error = output.writeError(); error != 0) {
        std::cerr << Name << ": standard output: " << std::strerror(error) << '\n';
        return 1;
    }
    return status;
}
