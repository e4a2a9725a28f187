#!/usr/bin/env bash
# build.sh <kind> [targets...]: configures and builds build/<kind>.
# Kinds: checked (Debug, ASan+UBSan, clang 14), tsan (ThreadSanitizer, clang 14), release (Release: the programs and
# the benchmarks, no tests), fuzz (clang 14, the libFuzzer targets with ASan+UBSan; build the
# target `fuzzers`).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?usage: build.sh checked|tsan|release|fuzz [targets...]}; shift || true
case "$kind" in
  checked) args=(-DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=address -DCMAKE_CXX_COMPILER=clang++-14) ;;
  # clang: GCC refuses the acquire fences of the copy-on-write tables under ThreadSanitizer
  # (-Werror=tsan). -O1 with line tables only: enough for the stacks of its reports.
  tsan)    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_SANITIZE=thread -DCMAKE_CXX_COMPILER=clang++-14
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG") ;;
  release) args=(-DCMAKE_BUILD_TYPE=Release -DTORVANE_BENCHMARKS=ON -DTORVANE_TESTS=OFF) ;;
  fuzz)    args=(-DCMAKE_BUILD_TYPE=Debug -DTORVANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DTORVANE_TESTS=OFF) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
dir=${TORVANE_BUILD_DIR:-build/$kind}  # a separate folder per developer when several build at once
# One job per core, as far as memory allows: no source takes more than about 1 GiB to compile,
# and no link more than about 8 GiB (the checked build's largest links, with the sanitizers and
# compressed debug sections, reach 7 GiB; the links have a pool of their own).
mem_kib=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$(( mem_kib / (1024 * 1024) )); cores=$(nproc)
(( jobs > cores )) && jobs=$cores; (( jobs < 1 )) && jobs=1
# Several developers building on one machine each take a share: TORVANE_JOBS caps the jobs.
[ -n "${TORVANE_JOBS:-}" ] && (( jobs > TORVANE_JOBS )) && jobs=$TORVANE_JOBS
links=$(( mem_kib / (8 * 1024 * 1024) ))
(( links > jobs )) && links=$jobs; (( links < 1 )) && links=1
# Builds sharing a machine also share its link slots (scripts/link-slot.sh): the launcher only
# waits when TORVANE_LINK_SLOTS_DIR is set.
cmake -S . -B "$dir" -G Ninja "${args[@]}" -DTORVANE_LINK_JOBS=$links \
  -DCMAKE_CXX_LINKER_LAUNCHER="$PWD/scripts/link-slot.sh" >/dev/null
limit=(-j "$jobs")
if (($#)); then cmake --build "$dir" --target "$@" "${limit[@]}"; else cmake --build "$dir" "${limit[@]}"; fi
