#!/usr/bin/env bash
# Set-up, then every test: the whole suite under ASan+UBSan, built with clang 14 (the tests labelled "screen" open
# windows, so they run in parallel, each under a virtual X display of its own; the screens' layout is audited again in
# Spanish and at 1920x1080), the threaded libraries' tests under
# ThreadSanitizer (clang 14),
# every fuzz target for a bounded time (scripts/fuzz.sh, TORVANE_FUZZ_SECONDS each), a short
# seeded match played by the checked build, a clang 14 Release build of the match runner and the
# GCC Release build, which must agree at every step, and a Release build of the program and
# benchmarks with a short run of each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Every test, tool and benchmark below makes its scratch folders under one folder of this run
# (the temporary-folder lookup reads TMPDIR), which goes when the run ends, passed or failed.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvane-run-XXXXXX")
# The PostgreSQL test cluster runs as its own account, which must pass through the folder.
chmod 711 "$scratch"
trap 'scripts/pg-test-cluster.sh stop "$scratch/pg" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
jobs=${TORVANE_JOBS:-$(nproc)}
# No test may hold the run: one that has not ended after this many seconds fails with its name and
# output (the longest take about four minutes on a loaded machine).
test_timeout=${TORVANE_TEST_TIMEOUT:-900}
# Each stage says when it starts, so a slow run shows where its time went.
stage() { echo "== $1 ($((SECONDS / 60)) min $((SECONDS % 60)) s into the run)"; }
# With TORVANE_PRUNE_BUILDS=1 (the CI's run) each build folder goes as soon as no later stage
# needs it, so the run needs the disk of about its largest build (the checked one, some 13 GB)
# rather than of all five; a developer's run keeps them for the next incremental build.
prune() { if [ "${TORVANE_PRUNE_BUILDS:-}" = 1 ]; then rm -rf "$@"; fi; }

stage "the checked build"

scripts/build.sh checked
scripts/build-report.sh checked 10
# ctest starts the longest tests first when it knows their times from an earlier run; a fresh build
# has none and would start them in name order, leaving a long one to run alone at the end. It gets
# the times of a recent full run (scripts/test-times.txt: the tests of a second or more, in ctest's
# cost-data form; after a full run refresh it with
# `{ awk 'NF == 3 && $3 >= 1' build/checked/Testing/Temporary/CTestCostData.txt | sort; echo ---; } >scripts/test-times.txt`).
costs=build/checked/Testing/Temporary/CTestCostData.txt
[ -f "$costs" ] || { mkdir -p "$(dirname "$costs")"; cp scripts/test-times.txt "$costs"; }
stage "the checked tests"
ctest --test-dir build/checked --output-on-failure --timeout "$test_timeout" -j "$jobs" -LE screen
stage "the screen tests"
# The tests that open a window run in parallel, each on a virtual display of its own
# (scripts/own-display.sh); half the jobs, as each draws with the software rasteriser.
screen_jobs=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
(unset DISPLAY; TORVANE_OWN_DISPLAY=1 ctest --test-dir build/checked --output-on-failure --timeout "$test_timeout" -j "$screen_jobs" -L screen)
stage "the layout audit in Spanish and at 1920x1080"
# The screens of the match, the popups and the menus once more in the other shipped language and
# the other screen size: no text may leave its box, no control the screen or another control.
# Their frames are audited only (the stored frames are English at 1280x720), and a test that reads
# an English text back fails there without failing the stage; any finding of the audit does.
for combo in ES:1280x720 EN:1920x1080 ES:1920x1080; do
  report="$scratch/layout-${combo/:/-}.txt"
  (unset DISPLAY; TORVANE_OWN_DISPLAY=1 TORVANE_SCREEN_LANGUAGE="${combo%%:*}" TORVANE_SCREEN_SIZE="${combo#*:}" \
    TORVANE_LAYOUT_AUDIT=report TORVANE_LAYOUT_REPORT="$report" \
    ctest --test-dir build/checked --timeout "$test_timeout" -j "$screen_jobs" -L "^(match_hud|match_popups|menus)$" >/dev/null 2>&1) || true
  if [ -s "$report" ]; then
    echo "the layout audit in ${combo%%:*} at ${combo#*:} found:" >&2
    cat "$report" >&2
    exit 1
  fi
done
stage "the meta server on PostgreSQL"
# The meta server's suite once more with its store in PostgreSQL, on a throw-away cluster of
# this run (each server its own database), with the three processes on one database that run
# only here.
pg_conn=$(scripts/pg-test-cluster.sh start "$scratch/pg")
TORVANE_META_TEST_POSTGRES="$pg_conn" ctest --test-dir build/checked --output-on-failure --timeout "$test_timeout" -j "$jobs" \
  -L "^meta_server$"
scripts/pg-test-cluster.sh stop "$scratch/pg"

# The tests of every library that runs threads: the executors, the scheduler and the random
# source (app, app_base), the offline host's Loader thread, and the room and meta servers with
# their clients' network transports (the servers run as processes of the same build).
stage "ThreadSanitizer"
scripts/build.sh tsan app_tests app_base_tests offline_host_tests room_server_tests meta_server_tests
# The room server's flood of malformed frames and its hundred-client load (which holds phase
# times) run in the checked stage only: under ThreadSanitizer the flood had not ended after 14
# minutes.
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build/tsan --output-on-failure --timeout "$test_timeout" -j "$jobs" \
  -L "^(app|app_base|offline_host|room_server|meta_server)$" -E "^(RoomServer.TenThousandMalformedFrames|RoomLoad)"
prune build/tsan

stage "the fuzz targets"
scripts/fuzz.sh
prune build/fuzz

stage "determinism across builds"
# Determinism across builds: the checked clang build against a clang Release build of the runner
# here, and against the GCC Release build below.
cmake -S . -B build/clang-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
  -DTORVANE_TESTS=OFF >/dev/null
cmake --build build/clang-release --target torvane-match -j "$jobs"
scripts/determinism.sh build/checked/apps/torvane-match build/clang-release/apps/torvane-match
# The checked runner is kept for the comparison with the GCC build; its build folder is done with.
checked_match=$scratch/torvane-match-checked
cp build/checked/apps/torvane-match "$checked_match"
prune build/checked build/clang-release

stage "the Release build and its play-throughs"
scripts/build.sh release
build/release/apps/torvane --headless --frames 120
# The game played to its results through its window by the scripted player, with the figures of
# the play-through (frame times, match start, resident memory) and the frame limit of 250 ms:
# with the software driver (the screenshot tests' driver), then with OpenGL (the window's
# default; under Xvfb Mesa's rasteriser on the CPU).
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" build/release/apps/torvane-play-test --offline --turns 12 --seed 5 --player-seed 1049410373 \
  --max-frame-ms 250 --shots build/release/play-test --report build/release/play-figures.txt
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" build/release/apps/torvane-play-test --offline --turns 12 --seed 5 --player-seed 1049410373 \
  --driver opengl --max-frame-ms 250 --data build/release/play-test-opengl/data --shots build/release/play-test-opengl \
  --report build/release/play-figures-opengl.txt
scripts/determinism.sh "$checked_match" build/release/apps/torvane-match
# A new player's first hour in the Release build, with the software driver and with OpenGL side
# by side (each on a display of its own, with its own data folder and meta server): the hour's
# figures (frame times by screen, start to the main menu, resident memory) go to the report, and
# the warm start after it must reach the main menu within 3 s.
first_hour() {
  local out=build/release/first-hour-$1
  SDL_AUDIODRIVER=dummy TORVANE_RESOURCES= XDG_CONFIG_HOME=$out/config TORVANE_OWN_DISPLAY=1 \
    scripts/own-display.sh build/release/apps/torvane-play-test --first-hour --driver "$1" \
    --with-meta-server build/release/apps/torvane-meta-server --data "$out/data" --shots "$out/shots" \
    --max-frame-ms 4000 --max-warm-start-s 3 --player-seed 5 --report "$out/figures.txt" >"$out.log" 2>&1 ||
    { tail -n 60 "$out.log"; return 1; }
  echo "the first hour with the $1 driver:"
  cat "$out/figures.txt"
  grep -E '^first hour: (start to|resident|frame times)|^  (Menu_|match|scrolling)' "$out.log"
}
mkdir -p build/release
first_hour software & software_hour=$!
first_hour opengl & opengl_hour=$!
wait "$software_hour"
wait "$opengl_hour"
stage "the meta server under load, the benchmarks"
# The meta server's latency under load: 200 players, each pausing half a second between calls,
# one calling the leaderboard without pause, beside 64 idle and 16 slow connections; the 99th
# percentile of every call within 50 ms.
build/release/apps/torvane-meta-load --server build/release/apps/torvane-meta-server --clients 200 --think-ms 500 \
  --leaderboard 1 --idle 64 --slow 16 --seconds 20 --timeout-s 30 --max-p99-ms 50
for b in build/release/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  case "$(basename "$b")" in
    render_*|map_scene_bench|map_units_bench|match_hud_bench|menus_bench) xvfb-run -a -s "-screen 0 1280x1024x24" "$b" --benchmark_min_time=0.01 >/dev/null ;;
    *) "$b" --benchmark_min_time=0.01 >/dev/null ;;
  esac
done
stage "done"
echo "all test stages passed"
