#!/usr/bin/env bash
# Times `ipsubnet` writing the 1048576 /30 subnets of 10.0.0.0/10 against
# Python's ipaddress module writing the same lines, checks that both files
# are identical, and times ipcalc-ng and sipcalc listing the same subnets.
# Usage: bench/cli_vs_peers.sh [path/to/ipsubnet]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/dev/ipsubnet}
scripts/install-deps.sh ipcalc-ng sipcalc python3 bc >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best of three wall-clock runs, in seconds.
best_of_three() {
  local best=
  for _ in 1 2 3; do
    local start end elapsed
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    elapsed=$(echo "$end - $start" | bc -l)
    if [[ -z "$best" ]] || (($(echo "$elapsed < $best" | bc -l))); then best=$elapsed; fi
  done
  printf '%.4f' "$best"
}

python_subnets() {
  python3 - "$1" <<'PY'
import ipaddress, sys
with open(sys.argv[1], "w", newline="") as out:
    for net in ipaddress.ip_network("10.0.0.0/10").subnets(new_prefix=30):
        first = net.network_address
        last = net.broadcast_address
        out.write(f"{first}|{first + 1}|{last - 1}|{last}\r\n")
PY
}

ours=$(best_of_three "$program" 10.0.0.0/30 --rows 1048576 --export "$work/ours.txt")
python=$(best_of_three python_subnets "$work/python.txt")
cmp "$work/ours.txt" "$work/python.txt"
ipcalc=$(best_of_three sh -c 'ipcalc-ng -S 30 --no-decorate 10.0.0.0/10 >/dev/null')
sipcalc=$(best_of_three sh -c 'sipcalc -s 30 10.0.0.0/10 >/dev/null')

ratio() { printf '%.1f' "$(echo "$1 / $2" | bc -l)"; }
echo "files identical: $(wc -c <"$work/ours.txt") bytes"
echo "ipsubnet:            ${ours} s"
echo "python ipaddress:    ${python} s  (ipsubnet is $(ratio "$python" "$ours")x faster)"
echo "ipcalc-ng -S 30:     ${ipcalc} s  (ipsubnet is $(ratio "$ipcalc" "$ours")x faster)"
echo "sipcalc -s 30:       ${sipcalc} s  (ipsubnet is $(ratio "$sipcalc" "$ours")x faster)"
