#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: made in a folder of its own, listening only on
# a Unix socket in that folder (on a free port number), run as an unprivileged user, and removed
# afterwards.
#   scripts/pg-test-cluster.sh start DIR   makes and starts it; prints the connection text
#   scripts/pg-test-cluster.sh stop DIR    stops it and removes DIR
# Run as root, the cluster belongs to the "postgres" account that Debian's package makes (the
# server refuses to run as root); the tests reach it as the database user "torvane".
set -euo pipefail
command_=${1:?start or stop}
dir=${2:?folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL's server is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$command_" in
  start)
    mkdir -p "$dir"
    if [ "$(id -u)" -eq 0 ]; then
      chown postgres: "$dir"
      runuser -u postgres -- test -x "$dir" || { echo "the postgres account cannot reach $dir (a folder above it is closed)" >&2; exit 1; }
    fi
    as_owner "$bin/initdb" -D "$dir/data" -U torvane --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    # A free port number names the socket; no TCP listener is opened.
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -p $port -c max_connections=400 \
          -c synchronous_commit=off -c shared_buffers=128MB" start >/dev/null ||
      { cat "$dir/server.log" >&2; exit 1; }
    echo "host=$dir port=$port user=torvane dbname=postgres"
    ;;
  stop)
    [ -d "$dir/data" ] && as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
  *) echo "start or stop" >&2; exit 2 ;;
esac
