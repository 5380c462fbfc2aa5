// Replays the fuzzer's seed corpus and every input that once broke the engine, each read as the
// fuzzer reads it (under Russian settings after its mark).

#include "fuzz/fuzzinput.h"
#include "script/scriptcontrol.h"
#include "tests/support/evaluation.h"
#include "tests/support/russianregional.h"
#include "texts/textfromvalue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(FuzzInputs, EveryInputEndsInAValueOrAnError)
{
    int inputs = 0;
    for (const char *folder : { ZAVIREX_FUZZ_DIR "/corpus", ZAVIREX_FUZZ_DIR "/regressions" }) {
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            const std::string bytes = text.str();
            const fuzz::Input input = fuzz::ReadInput(bytes);
            script::ScriptControl engine;
            if (input.russian)
                engine.setRegional(RussianRegional());
            const testsupport::Evaluation r = testsupport::Evaluate(engine, input.text);
            if (r.ok()) {
                (void)texts::TextFromValue(*r.value, engine.regional());
            } else {
                EXPECT_GT(r.error.number, 0) << entry.path();
                EXPECT_FALSE(r.error.description.empty()) << entry.path();
            }
            testsupport::Compilation compiled = testsupport::Compile(engine, input.text, "x");
            if (compiled.ok())
                (void)testsupport::Evaluate(*compiled.expression, -10);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no fuzz inputs found under " ZAVIREX_FUZZ_DIR;
}

} // namespace
