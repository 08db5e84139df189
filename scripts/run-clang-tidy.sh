#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy (bug-prone patterns, the
# static analyzer, performance and a few modernisations) over every source
# of the project and its tests, two processes at a time, using the dev
# build's compile commands. Any finding, or any failure of the tool itself,
# fails the run with the tool's own output.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
test -f "$build/compile_commands.json" || { echo "build first: make build" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Every source the build compiles (the fuzzers and the Windows-only sources
# are built by other compilers and are not among them).
files=$(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
names = {entry["file"] for entry in json.load(open(sys.argv[1]))}
print("\n".join(sorted(n[len(root):] for n in names if n.startswith(root) and "/build/" not in n)))
' "$build/compile_commands.json")
if ! echo "$files" | xargs -P 2 -n 4 clang-tidy -p "$build" --quiet >"$log" 2>&1; then
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" >&2
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: $(echo "$files" | wc -l) files, no findings"
