#!/usr/bin/env bash
# link-slot.sh <link command...>: the linker launcher of builds that share a machine. A checked
# build's largest links take up to 7 GiB, so several builds each running their own pool of links
# run out of memory together. With TORVANE_LINK_SLOTS_DIR set, a link waits for one of
# TORVANE_LINK_SLOTS (default 2) slots held machine-wide, then for 7 GiB of free memory (at most
# five minutes), before it runs. Without it the link runs at once.
[ -n "${TORVANE_LINK_SLOTS_DIR:-}" ] || exec "$@"
slots=${TORVANE_LINK_SLOTS:-2}
mkdir -p "$TORVANE_LINK_SLOTS_DIR"
while :; do
  for ((i = 0; i < slots; i++)); do
    exec {fd}>"$TORVANE_LINK_SLOTS_DIR/slot$i"
    if flock -n "$fd"; then
      for ((t = 0; t < 300; t++)); do
        (($(awk '/MemAvailable/ {print $2}' /proc/meminfo) >= 7 * 1024 * 1024)) && break
        sleep 1
      done
      "$@"
      exit $?
    fi
    exec {fd}>&-
  done
  sleep 1
done
