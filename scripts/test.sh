#!/usr/bin/env bash
# Set-up, then every test: the whole suite under ASan+UBSan (the tests labelled "screen" open
# windows, so they run under a virtual X display), the threaded tests under ThreadSanitizer,
# every fuzz target for a bounded time (scripts/fuzz.sh, TORVANE_FUZZ_SECONDS each), and a
# Release build of the program and benchmarks with a short run of each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh checked
scripts/build-report.sh checked 10
ctest --test-dir build/checked --output-on-failure -j "$jobs" -LE screen
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build/checked --output-on-failure -L screen

scripts/build.sh tsan app_tests
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R "ThreadsApi|TaskApi|RandomGenerator"

scripts/fuzz.sh

scripts/build.sh release
build/release/apps/torvane --frames 120
for b in build/release/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  case "$(basename "$b")" in
    render_*) xvfb-run -a -s "-screen 0 1280x1024x24" "$b" --benchmark_min_time=0.01 >/dev/null ;;
    *) "$b" --benchmark_min_time=0.01 >/dev/null ;;
  esac
done
echo "all test stages passed"
