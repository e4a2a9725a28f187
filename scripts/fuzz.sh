#!/usr/bin/env bash
# fuzz.sh [names...]: builds the fuzz kind (build/fuzz) and runs every registered fuzz target
# (or the named ones): first over its kept regression inputs and its seed corpus as plain
# inputs, then fuzzing for TORVANE_FUZZ_SECONDS (default 30) seconds each, TORVANE_FUZZ_JOBS
# targets at once (default: the machine's cores). Any crash, leak,
# sanitizer report, time-out, single allocation above TORVANE_FUZZ_MALLOC_MB (default 32) MiB
# or resident size above TORVANE_FUZZ_RSS_MB (default 256) MiB fails.
# New inputs found while fuzzing go to build/fuzz/found/<name>/ (of the last run; the committed
# corpus stays as it is); a failing input is written to build/fuzz/crashes/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${TORVANE_FUZZ_SECONDS:-30}
rss_mb=${TORVANE_FUZZ_RSS_MB:-256}
malloc_mb=${TORVANE_FUZZ_MALLOC_MB:-32}
dir=${TORVANE_BUILD_DIR:-build/fuzz}
export TORVANE_BUILD_DIR=$dir
scripts/build.sh fuzz fuzzers

# A small quarantine keeps the resident size near what the program really holds.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=4:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
command -v llvm-symbolizer-14 >/dev/null && export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-14)

# The limits of every run: one allocation above malloc_mb fails at once (a reader that
# allocates what a tiny input declares instead of what it holds, such as 64 MiB for a packed
# text of a few bytes); the resident size (a target idles at 45 to 100 MiB, growing with its
# corpus), the time per input, leaks.
limits=(-rss_limit_mb="$rss_mb" -malloc_limit_mb="$malloc_mb" -timeout=10 -detect_leaks=1)

# One target's runs; its lines go to $dir/<name>.summary, its status is the result.
run_target() {
  local name=$1 program=$2 corpus=$3 regressions=$4
  # Each run starts from the kept inputs alone, so that its memory and time stay the same.
  local found="$dir/found/$name" crashes="$dir/crashes/$name"
  rm -rf "$found"; mkdir -p "$found" "$crashes"
  # The kept inputs: every regular file not starting with a dot (a folder may hold only a
  # placeholder such as .gitkeep).
  local inputs=() files=() kept d
  for d in "$regressions" "$corpus"; do
    [ -d "$d" ] || continue
    mapfile -t kept < <(find "$d" -maxdepth 1 -type f ! -name '.*' | sort)
    ((${#kept[@]})) && inputs+=("$d") && files+=("${kept[@]}")
  done
  local ok=1
  if ((${#files[@]})); then
    # Every kept input once, as a plain run (no mutation): a fixed fault must stay fixed.
    "$program" "${limits[@]}" -artifact_prefix="$crashes/" "${files[@]}" >"$dir/$name.replay.log" 2>&1 || ok=0
  fi
  if ((ok)); then
    "$program" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$found" "${inputs[@]}" >"$dir/$name.fuzz.log" 2>&1 || ok=0
    tail -n 12 "$dir/$name.fuzz.log" | grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE" || true
  fi
  if ((ok)); then
    echo "   passed"
  else
    echo "   FAILED: see $dir/$name.replay.log / $name.fuzz.log and $crashes/"
    grep -m 5 -E "ERROR|runtime error|SUMMARY|Test unit written" "$dir/$name".*.log || true
    return 1
  fi
}

# The targets fuzz side by side, each on a core of its own for its full time (TORVANE_FUZZ_JOBS
# at once, the machine's cores by default); their lines are printed in the list's order.
parallel=${TORVANE_FUZZ_JOBS:-$(nproc)}
names=()
while IFS=$'\t' read -r name program corpus regressions; do
  if (($#)) && [[ " $* " != *" $name "* ]]; then continue; fi
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  rm -f "$dir/$name.status"
  { status=0; run_target "$name" "$program" "$corpus" "$regressions" >"$dir/$name.summary" 2>&1 || status=$?
    echo "$status" >"$dir/$name.status"; } &
  names+=("$name")
done <"$dir/fuzz_targets.txt"
wait

failed=()
for name in "${names[@]}"; do
  echo "== $name"
  cat "$dir/$name.summary"
  [ "$(cat "$dir/$name.status" 2>/dev/null)" = 0 ] || failed+=("$name")
done

if ((${#failed[@]})); then
  echo "fuzz targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "all fuzz targets passed"
