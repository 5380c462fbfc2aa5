// Evaluates expressions, one a line, from the files named as arguments or from standard input,
// with one engine instance, and prints for each "TypeName<TAB>text" or "Error N<TAB>description",
// with "." as decimal point.
//
// The command line is read by hand: the tool links the engine and the standard library only, and
// two options do not justify loading Qt Core into every run.

#include "script/error.h"
#include "script/scriptcontrol.h"
#include "shell/buildversion.h"
#include "shell/numtext/textfromvalue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Name = "zavirex-eval";

constexpr std::string_view Usage = R"(Usage: zavirex-eval [options] [file...]
Evaluates the expressions of ZAVIREX (ЗАВИРЕКС), one a line, read from each file in turn or from
standard input when no file is named ("-" names standard input), and prints one line for each:
the value's type name, a tab and its text, or "Error N", a tab and the error's description.

Options:
  -h, --help     Displays this help.
  -v, --version  Displays version information.
  --             Ends the options: every later argument is a file.
)";

// Keeps every answer on its line: "\" becomes "\\", a control character "\uXXXX".
std::string escaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (u < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", unsigned(u));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::string answer(script::ScriptControl &engine, const std::string &line)
{
    const script::EvalResult result = engine.Eval(line);
    if (!result.ok())
        return "Error " + std::to_string(result.error().number) + "\t"
            + escaped(result.error().description);
    const std::optional<std::string> text = TextFromValue(result.value(), engine.regional());
    if (!text) {
        const script::ScriptError e = script::ScriptException(script::err::TypeMismatch).toError();
        return "Error " + std::to_string(e.number) + "\t" + escaped(e.description);
    }
    return script::TypeName(result.value()) + "\t" + escaped(*text);
}

void evaluateLines(script::ScriptControl &engine, std::istream &in)
{
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::cout << answer(engine, line) << '\n';
    }
}

struct CommandLine {
    enum class Action { Evaluate, Help, Version, Fail } action = Action::Evaluate;
    std::vector<std::string> files;
};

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
        } else {
            std::cerr << Name << ": unknown option '" << argument << "'\n"
                      << "Try '" << Name << " --help' for more information.\n";
            line.action = CommandLine::Action::Fail;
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
    std::ios::sync_with_stdio(false);
    const CommandLine commandLine = readCommandLine(argc, argv);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::cout << Usage;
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
    int status = 0;
    for (const std::string &file : commandLine.files) {
        if (file == "-") {
            evaluateLines(engine, std::cin);
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cout.flush();
            std::cerr << Name << ": " << file << ": " << std::strerror(errno) << '\n';
            status = 1;
            continue;
        }
        evaluateLines(engine, in);
    }
    std::cout.flush();
    return status;
}
