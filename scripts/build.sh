#!/usr/bin/env bash
# build.sh <kind> [targets...]: configures and builds build/<kind>.
# Kinds: checked (Debug, ASan+UBSan), tsan (ThreadSanitizer), release (Release + benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?usage: build.sh checked|tsan|release [targets...]}; shift || true
case "$kind" in
  checked) args=(-DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=address) ;;
  tsan)    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_SANITIZE=thread) ;;
  release) args=(-DCMAKE_BUILD_TYPE=Release -DTORVANE_BENCHMARKS=ON) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
dir=${TORVANE_BUILD_DIR:-build/$kind}  # a separate folder per developer when several build at once
cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
# Start no new compile while the machine is already loaded (several builds may share it).
limit=(-- -l "$(( $(nproc) + 2 ))")
if (($#)); then cmake --build "$dir" --target "$@" "${limit[@]}"; else cmake --build "$dir" "${limit[@]}"; fi
