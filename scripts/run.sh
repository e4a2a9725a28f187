#!/usr/bin/env bash
# Set-up, Release build and the program's main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release torvane
exec build/release/apps/torvane "$@"
