#pragma once
// TORVANE_ROUTINE marks a routine (a coroutine) defined in a library source. Clang 14 cannot
// emit a coroutine built with coverage instrumentation (the fuzz build: "Cannot represent a
// difference across sections"), so routines are left out of the coverage the fuzzers steer by;
// the routines of the views are not reached from any fuzz target anyway.
#if defined(__clang__)
#define TORVANE_ROUTINE [[clang::no_sanitize("coverage")]]
#else
#define TORVANE_ROUTINE
#endif
