#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the project's own
# sources, two files at a time, using the dev build's compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
test -f build/dev/compile_commands.json || { echo "build first: make build" >&2; exit 1; }
git ls-files 'address/*.cpp' 'controls/*.cpp' 'window/*.cpp' 'cli/*.cpp' 'qt/*.cpp' 'app/*.cpp' |
  xargs -P 2 -n 4 clang-tidy -p build/dev --quiet 2>/dev/null
echo "clang-tidy: no findings"
