#pragma once

#include <optional>

namespace app {

// Reads the whole command line before any window system is started, so that every answer and
// every refusal works without a display: --help, --help-all and --version print their text, a bad
// command line its message on standard error, in Russian under a Russian locale and in English
// otherwise. Gives the exit status when the command line has been answered or refused, nothing
// when the program is to start. The application's name and version must be set before.
std::optional<int> answerCommandLine(int argc, char *argv[]);

// While it lives, Qt's failure to reach a window system (no display, an unknown -platform), which
// would abort the program after Qt's message, ends it after that message with one that says what
// is wrong, in the language of the command line's answers, and exit status 1.
class WindowSystemFailure {
public:
    WindowSystemFailure();
    ~WindowSystemFailure();
    WindowSystemFailure(const WindowSystemFailure &) = delete;
    WindowSystemFailure &operator=(const WindowSystemFailure &) = delete;
};

} // namespace app
