#!/usr/bin/env bash
# Set-up, Release build and the game: a single-player match against bots in a window (a stored
# match is offered first; after the results, play again or quit). Arguments are passed on (e.g.
# --bots 3 --difficulty Hard --tribe Japanese --seed 9; `build/release/apps/torvane --help`).
# Without a display it says so and plays the headless bot match instead (4 bots on a medium map,
# printed turn by turn; arguments then go to torvane-match).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  scripts/build.sh release torvane
  exec build/release/apps/torvane --window "$@"
fi
echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset), so no game window; playing the headless bot match instead." >&2
scripts/build.sh release torvane-match
exec build/release/apps/torvane-match --bots 4 --size M "$@"
