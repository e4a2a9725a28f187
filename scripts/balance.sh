#!/usr/bin/env bash
# balance.sh [runner options...]: the balance sweep of the default settings. Plays MATCHES (default
# 520) seeded matches of bots in the Release build, over every map size with every player count
# the map settings allow on it (2 on S and M, 3 on M and L, 4 on L and XL) and sides of 30, 32, 36
# and 40 tiles for 5 to 8 bots, every map preset, all six difficulties and the four tribes mixed
# over the seats. Writes the whole table (one row per match) to OUT (default
# build/balance/matches.txt) and prints its totals: turn counts, end statuses, winners and best
# scores by tribe and by difficulty, units, technologies, buildings, gathering, city levels,
# captures, refused intents and what was never used. Further options go to the runner
# (e.g. --settings FOLDER to compare a changed set of settings files, or --seed N).
# Then SMALL (default 240) more matches of 2 and 3 bots on S and M maps (seeds from 2000, the same
# presets, difficulties and tribes), whose totals show how often the small maps are decided;
# their rows go to build/balance/small.txt (SMALL=0 skips them).
# RUNNER names a built torvane-match to use instead of building one. The matches run on
# TORVANE_JOBS threads when it is set (the machine's cores otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
matches=${MATCHES:-520}
out=${OUT:-build/balance/matches.txt}
runner=${RUNNER:-}
if [[ -z "$runner" ]]; then
  scripts/build.sh release torvane-match >/dev/null
  runner=build/release/apps/torvane-match
fi
mkdir -p "$(dirname "$out")"
small=${SMALL:-240}
small_out=$(dirname "$out")/small.txt
jobs=()
[[ -n "${TORVANE_JOBS:-}" ]] && jobs=(--jobs "$TORVANE_JOBS")
sweep() {  # sweep COUNT SEED LAYOUTS OUT [runner options...]
  local count=$1 seed=$2 layouts=$3 file=$4
  shift 4
  "$runner" --matches "$count" --seed "$seed" --layouts "$layouts" "${jobs[@]}" \
    --preset Default,Continents,Pangaea,Archipelago \
    --difficulty Trainer,Easy,Medium,Harder,Hard,VeryHard --tribe Persians,Europeans,Japanese,Tribal \
    "$@" >"$file"
}
status=0
sweep "$matches" 1000 S:2,M:2,M:3,L:3,L:4,XL:4,30:5,32:6,36:7,40:8 "$out" "$@" || status=$?
# The totals start after the rows, at the "matches N, failed ..." line; failed matches follow them.
sed -n '/^matches [0-9]*, failed/,$p' "$out"
echo "(every match: $out)"
if ((small > 0)); then
  echo
  echo "S and M maps, 2 and 3 bots:"
  sweep "$small" 2000 S:2,M:2,M:3 "$small_out" "$@" || status=$?
  sed -n '/^matches [0-9]*, failed/,$p' "$small_out"
  echo "(every match: $small_out)"
fi
exit "$status"
