#!/usr/bin/env bash
# Set-up, Release build and the program's main job: one headless match of 4 bots on a medium
# map, printed turn by turn. Arguments are passed on (e.g. --seed 9, --log DIR, --matches 50).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release torvane-match
exec build/release/apps/torvane-match --bots 4 --size M "$@"
