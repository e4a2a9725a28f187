#!/usr/bin/env bash
# The meta server's throughput side by side in one run: SQLite with one server process against
# PostgreSQL with one and with three processes on one database, each under 100, 500 and 2,000
# clients of torvane-meta-load calling without pause (the clients spread over the processes as a
# load balancer would). Prints a table; the PostgreSQL cluster is a throw-away one of its own.
#   scripts/meta-scale.sh [BUILD] [SECONDS] [CLIENTS...]     (build/release, 15, 100 500 2000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-15}
shift $(( $# >= 2 ? 2 : $# ))
clients=("$@")
((${#clients[@]})) || clients=(100 500 2000)
server="$build/apps/torvane-meta-server"
load="$build/apps/torvane-meta-load"
[ -x "$server" ] && [ -x "$load" ] || { echo "build torvane-meta-server and torvane-meta-load in $build first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/torvane-meta-scale.XXXXXX")
chmod 711 "$work"  # the cluster's own account passes through it
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  scripts/pg-test-cluster.sh stop "$work/pg" || true
  rm -rf "$work"
}
trap cleanup EXIT
conn=$(scripts/pg-test-cluster.sh start "$work/pg")
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"

# Starts a server on the data folder with the extra options; prints its URL.
start_server() {
  local data=$1 out
  shift
  out="$work/server-$RANDOM.out"
  "$server" --data "$data" --port 0 --quiet --max-per-address 100000 "$@" >"$out" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    if grep -q "listening on" "$out"; then
      echo "http://127.0.0.1:$(sed -n 's/^listening on \([0-9]*\).*/\1/p' "$out" | head -1)/"
      return
    fi
    sleep 0.1
  done
  cat "$out" >&2
  exit 1
}
stop_servers() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}

printf "%-10s %9s %8s %10s %10s %10s %8s\n" store processes clients "req/s" "p50 ms" "p99 ms" errors
run=0
for config in "sqlite 1" "postgres 1" "postgres 3"; do
  read -r store processes <<<"$config"
  for n in "${clients[@]}"; do
    run=$((run + 1))
    data="$work/data-$run"
    options=()
    if [ "$store" = postgres ]; then
      psql "$conn" -qAtc "CREATE DATABASE scale_$run" >/dev/null
      options=(--postgres "$conn dbname=scale_$run")
    fi
    urls=()
    for _ in $(seq "$processes"); do urls+=(--url "$(start_server "$data" "${options[@]}")"); done
    line=$("$load" "${urls[@]}" --clients "$n" --seconds "$seconds" --timeout-s 60 2>&1 | tail -1) || true
    stop_servers
    rps=$(sed -n 's/.* rps \([0-9.]*\).*/\1/p' <<<"$line")
    p50=$(sed -n 's/.* p50 \([0-9.]*\) ms.*/\1/p' <<<"$line")
    p99=$(sed -n 's/.* p99 \([0-9.]*\) ms.*/\1/p' <<<"$line")
    errors=$(sed -n 's/.* errors \([0-9]*\).*/\1/p' <<<"$line")
    [ -n "$rps" ] || { echo "the load run failed: $line" >&2; exit 1; }
    printf "%-10s %9s %8s %10s %10s %10s %8s\n" "$store" "$processes" "$n" "$rps" "$p50" "$p99" "$errors"
  done
done
