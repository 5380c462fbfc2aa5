#pragma once

#include "script/regional.h"
#include "tests/support/russianregional.h"

#include <span>

// A case of the library tables: an expression, the TypeName of its value and the text the
// formula calculator shows for it; for a failure the type is "Error" and the text the language's
// error number.
struct LibraryCase {
    const char *text;
    const char *type;
    const char *shown;
};

// The clock of the tables: Tuesday 22 December 2026, 10:55:10.25.
constexpr double LibraryClock = 46378.0 + (10 * 3600 + 55 * 60 + 10.25) / 86400.0;

// Evaluates every case with one engine under the given settings (English ones by default), its
// clock at LibraryClock.
void ExpectCases(std::span<const LibraryCase> cases, const script::Regional &regional = {});
