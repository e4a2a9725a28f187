#!/usr/bin/env bash
# determinism.sh RUNNER... : plays the same short seeded match with each torvane-match program
# given (builds of different kinds or compilers) and fails unless every one writes the same
# packed result at every step and the same per-turn lines (with their state hashes) as the first.
set -euo pipefail
cd "$(dirname "$0")/.."
(($# >= 2)) || { echo "usage: determinism.sh RUNNER RUNNER..." >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
i=0
for runner in "$@"; do
  "$runner" --seed 5 --bots 3 --size S --turns 8 --log "$out/$i" >"$out/$i.txt"
  if ((i > 0)); then
    if ! cmp -s "$out/0/match-5.results" "$out/$i/match-5.results"; then
      step=$(cmp "$out/0/match-5.results" "$out/$i/match-5.results" 2>&1 | sed -n 's/.* line \([0-9]*\).*/\1/p' || true)
      echo "determinism: $runner differs from $1 at step ${step:-?}" >&2
      exit 1
    fi
    diff "$out/0.txt" "$out/$i.txt" >&2 || { echo "determinism: $runner prints other turns than $1" >&2; exit 1; }
  fi
  i=$((i + 1))
done
echo "determinism: $# runners, $(wc -l <"$out/0/match-5.results") steps, identical"
