#!/usr/bin/env bash
# The command line against its peers and against the disk, side by side in
# one run. Each figure is the median of several runs, measured by the kernel
# for the process alone (build/dev/bench/measure_command).
#  - one calculation: wall time and peak memory against ipcalc-ng;
#  - the export of the 1048576 /30 subnets of 10.0.0.0/10 (55508992 bytes) to
#    standard output redirected to a file: CPU time against dd writing the
#    same bytes, wall time against ipcalc-ng -S 30 and sipcalc -s 30 listing
#    the same subnets;
#  - the durable export to a file (flushed to the disk) against dd conv=fsync;
#  - 16777216 rows exported to a file;
#  - and that the exported file equals Python's ipaddress listing.
# Usage: bench/cli_vs_peers.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
program=$build/ipsubnet
measure=$build/bench/measure_command
scripts/install-deps.sh ipcalc-ng sipcalc python3 >/dev/null

work=$(mktemp -d -p "${BENCH_DIR:-/var/tmp}")
trap 'rm -rf "$work"' EXIT
bytes=55508992

# Prints "wall_ms cpu_ms peak_kb" of RUNS runs of a command, its standard
# output going to FILE.
figures() { "$measure" "$@"; }
field() { echo "$1" | cut -d' ' -f"$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "== one calculation (192.168.1.77/26), median of 41 runs"
ours=$(figures 41 /dev/null "$program" 192.168.1.77/26)
ipcalc=$(figures 41 /dev/null ipcalc-ng 192.168.1.77/26)
sipcalc=$(figures 41 /dev/null sipcalc 192.168.1.77/26)
printf '%-10s %8s ms wall %8s KB peak\n' ipsubnet "$(field "$ours" 1)" "$(field "$ours" 3)" \
  ipcalc-ng "$(field "$ipcalc" 1)" "$(field "$ipcalc" 3)" \
  sipcalc "$(field "$sipcalc" 1)" "$(field "$sipcalc" 3)"
echo "start-up: $(ratio "$(field "$ours" 1)" "$(field "$ipcalc" 1)") x ipcalc-ng's wall time (target at most 1.5)"
echo "peak memory: $(($(field "$ours" 3) - $(field "$ipcalc" 3))) KB above ipcalc-ng's (target at most 2048)"

echo "== 1048576 /30 rows ($bytes bytes) to standard output redirected to a file, median of 21 runs"
ours=$(figures 21 "$work/stdout.txt" "$program" 10.0.0.0/30 --rows 1048576 --export -)
dd=$(figures 21 "$work/dd.txt" dd if=/dev/zero bs=1M count=$bytes iflag=count_bytes status=none)
ipcalc=$(figures 5 /dev/null ipcalc-ng -S 30 --no-decorate 10.0.0.0/10)
sipcalc=$(figures 5 /dev/null sipcalc -s 30 10.0.0.0/10)
printf '%-10s %8s ms wall %8s ms CPU\n' ipsubnet "$(field "$ours" 1)" "$(field "$ours" 2)" \
  dd "$(field "$dd" 1)" "$(field "$dd" 2)" \
  ipcalc-ng "$(field "$ipcalc" 1)" "$(field "$ipcalc" 2)" \
  sipcalc "$(field "$sipcalc" 1)" "$(field "$sipcalc" 2)"
echo "export CPU: $(ratio "$(field "$ours" 2)" "$(field "$dd" 2)") x dd's (target at most 1.5)"
echo "export wall: $(ratio "$(field "$ipcalc" 1)" "$(field "$ours" 1)") x faster than ipcalc-ng, $(ratio "$(field "$sipcalc" 1)" "$(field "$ours" 1)") x faster than sipcalc (target at least 6)"

echo "== the same rows exported durably to a file in $work, median of 11 runs"
ours=$(figures 11 /dev/null "$program" 10.0.0.0/30 --rows 1048576 --export "$work/durable.txt")
dd=$(figures 11 /dev/null dd if=/dev/zero of="$work/dd-fsync.txt" bs=1M count=$bytes iflag=count_bytes conv=fsync status=none)
printf '%-14s %8s ms wall\n' ipsubnet "$(field "$ours" 1)" "dd conv=fsync" "$(field "$dd" 1)"
echo "durable export: $(ratio "$(field "$ours" 1)" "$(field "$dd" 1)") x dd conv=fsync's wall time (target at most 1.3)"
rm -f "$work/dd.txt" "$work/dd-fsync.txt"

echo "== 16777216 rows exported durably to a file, median of 3 runs"
ours=$(figures 3 /dev/null "$program" 10.0.0.0/30 --rows 16777216 --export "$work/large.txt")
echo "16777216 rows: $(field "$ours" 1) ms wall (target under 1500)"
rm -f "$work/large.txt"

echo "== the export equals Python's ipaddress listing"
python3 - "$work/python.txt" <<'PY'
import ipaddress, sys
with open(sys.argv[1], "w", newline="") as out:
    for net in ipaddress.ip_network("10.0.0.0/10").subnets(new_prefix=30):
        first = net.network_address
        last = net.broadcast_address
        out.write(f"{first}|{first + 1}|{last - 1}|{last}\r\n")
PY
cmp "$work/durable.txt" "$work/python.txt"
cmp "$work/stdout.txt" "$work/python.txt"
echo "files identical: $(wc -c <"$work/python.txt") bytes"
