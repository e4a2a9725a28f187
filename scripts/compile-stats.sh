#!/bin/sh
# Compiler launcher: compile-stats.sh LOG COMMAND... runs one compile (ccache included when the
# build uses it) and appends "<wall s> <cpu s> <peak KiB> <object>" to LOG, for
# scripts/build-report.sh. CPU time (user + system) does not grow when the machine is busy.
log=$1; shift
obj=unknown
prev=
for a in "$@"; do
  [ "$prev" = "-o" ] && obj=$a
  prev=$a
done
exec /usr/bin/time -a -o "$log" -f "%e %U %S %M $obj" "$@"
