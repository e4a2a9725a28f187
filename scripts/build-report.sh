#!/usr/bin/env bash
# build-report.sh [kind|folder] [count] [targets]: the slowest compiles of the last build of
# build/<kind> (default checked) with their CPU seconds, wall seconds and peak memory, and the
# totals, so that a change that makes the build heavy shows. With `targets`, also the CPU
# seconds and compiles of each target (a library, its tests, its record sources, a PCH). Wall seconds come from .ninja_log and grow on
# a busy machine; CPU seconds and peak memory come from compile-stats.log
# (scripts/compile-stats.sh). Measure a clean build with ccache off: remove the build folder and
# build with CCACHE_DISABLE=1 (a ccache hit costs nothing and records almost nothing).
# Precompiled headers (*.pch) are compiles too: they are listed and counted in the totals.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-checked}; count=${2:-10}; by_target=${3:-}
dir=$target; [ -d "$dir" ] || dir=build/$target
log=$dir/.ninja_log
[ -f "$log" ] || { echo "no $log: build first (scripts/build.sh $target)" >&2; exit 1; }
stats=$dir/compile-stats.log; [ -f "$stats" ] || stats=/dev/null
# Only the objects of the current configuration count: a source that left the build (a file
# removed, sources batched differently) keeps its old line in .ninja_log.
current=$(mktemp); trap 'rm -f "$current"' EXIT
if [ -f "$dir/compile_commands.json" ]; then
  grep -o ' -o [^ ]*\.\(o\|pch\) ' "$dir/compile_commands.json" | awk '{ print $2 }' >"$current"
fi
rows=$(awk '
  FILENAME == current { keep[$1] = 1; limited = 1; next }
  FILENAME == stats { if (NF >= 5) { cpu[$5] = $2 + $3; mem[$5] = $4 } next }
  /^#/ || $4 !~ /\.(o|pch)$/ || (limited && !($4 in keep)) { next }
  { wall[$4] = ($2 - $1) / 1000.0 }   # the last line of an output is its latest build
  END {
    for (o in wall) printf "%s %.1f %s %s\n", ((o in cpu) ? sprintf("%.1f", cpu[o]) : "-"), wall[o],
                                             ((o in mem) ? sprintf("%.0f", mem[o] / 1024) : "-"), o
  }' current="$current" stats="$stats" "$current" "$stats" "$log" | sort -k1,1 -rn -k2,2 -rn)
echo "   cpu s   wall s  peak MiB  source (slowest $count)"
head -n "$count" <<<"$rows" | awk '{ printf "%8s %8s %9s  %s\n", $1, $2, $3, $4 }'
awk '{ c += $1; w += $2; n++; if ($3 != "-" && $3 + 0 > m) m = $3 + 0 }
     $4 ~ /\.pch$/ { pc += $1; pn++ }
     END { printf "total: %d compiles, %.1f min of CPU, %.1f min of wall time summed; largest peak %d MiB\n", n, c / 60, w / 60, m
           printf "  of which %d precompiled headers, %.1f min of CPU\n", pn, pc / 60 }' <<<"$rows"
if [ "$by_target" = targets ]; then
  echo "   cpu s  compiles  target"
  # model/CMakeFiles/model.dir/__/records/... -> model (records); .../model_tests_pch.dir/cmake_pch.hxx.pch -> model_tests_pch (pch)
  awk '{ t = $4; sub(/^.*CMakeFiles\//, "", t); sub(/\.dir\/.*/, "", t)
         if ($4 ~ /\/records\//) t = t " (records)"; else if ($4 ~ /\.pch$/) t = t " (pch)"
         c[t] += $1; n[t]++ }
       END { for (t in c) printf "%8.1f %9d  %s\n", c[t], n[t], t }' <<<"$rows" | sort -rn
fi
