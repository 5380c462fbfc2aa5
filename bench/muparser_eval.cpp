// The yardstick of eval_throughput_bench: a muparser program of the same shape as zavirex-eval.
// It reads expressions from standard input, one a line, parses and evaluates each afresh and
// prints the number with 15 significant digits, or "Error" and muparser's message. Its input and
// output are buffered the same way as the tool's on a file, so that the two differ in their
// evaluators only.

#include <muParser.h>

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    mu::Parser parser;
    std::string line;
    char number[32];
    while (std::getline(std::cin, line)) {
        try {
            parser.SetExpr(line);
            std::snprintf(number, sizeof number, "%.15g", parser.Eval());
            std::cout << number << '\n';
        } catch (const mu::Parser::exception_type &e) {
            std::cout << "Error\t" << e.GetMsg() << '\n';
        }
    }
    std::cout.flush();
    return 0;
}
