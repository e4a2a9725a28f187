#!/usr/bin/env bash
# own-display.sh <command...>: the launcher of the tests that draw in a window. With
# TORVANE_OWN_DISPLAY set (the screen stage of scripts/test.sh, which runs those tests in
# parallel) the command gets a virtual X display of its own, so that no two tests share a screen
# and their screenshots stay their own; otherwise it runs as it is, on the caller's display.
set -uo pipefail
[ -n "${TORVANE_OWN_DISPLAY:-}" ] || exec "$@"
dir=$(mktemp -d "${TMPDIR:-/tmp}/display-XXXXXX")
# Xvfb picks a free display number itself and writes it to the descriptor once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" 2>"$dir/xvfb.log" &
xvfb=$!
stop() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"; }
trap stop EXIT
trap 'exit 143' TERM INT
for _ in $(seq 200); do
  [ -s "$dir/number" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "own-display: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$dir/number" ] || { echo "own-display: Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/number")"
"$@"
