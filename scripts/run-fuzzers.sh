#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 60),
# starting from the corpus in tests/fuzz/corpus; fails on any finding.
# Usage: scripts/run-fuzzers.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh clang libclang-rt-14-dev >/dev/null
test -f build/fuzz/build.ninja || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A corpus=([IntegerTextFuzzer]=integer [FormActionsFuzzer]=form)
# Action sequences need room to grow: long inputs from the start.
declare -A options=([IntegerTextFuzzer]="" [FormActionsFuzzer]="-max_len=1024 -len_control=0")
for fuzzer in IntegerTextFuzzer FormActionsFuzzer; do
  mkdir -p "$work/$fuzzer/corpus" "$work/$fuzzer/findings"
  cp "tests/fuzz/corpus/${corpus[$fuzzer]}"/* "$work/$fuzzer/corpus/"
  echo "== $fuzzer for ${seconds}s"
  # shellcheck disable=SC2086 # the options are separate words
  "build/fuzz/tests/fuzz/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    ${options[$fuzzer]} -artifact_prefix="$work/$fuzzer/findings/" "$work/$fuzzer/corpus" \
    >"$work/$fuzzer/log" 2>&1 || true
  # The final coverage (cov: edges, ft: features), so that a drop shows in the log.
  grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$fuzzer/log" | sed "s/^/$fuzzer: /" || true
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|invariant broken|==[0-9]+==|SUMMARY)' \
    "$work/$fuzzer/log" || true
  if grep -q '^invariant broken' "$work/$fuzzer/log"; then
    sed -n '/^invariant broken/,/^==/p' "$work/$fuzzer/log" >&2
  fi
  if compgen -G "$work/$fuzzer/findings/*" >/dev/null; then
    echo "$fuzzer found a failing input:" >&2
    for finding in "$work/$fuzzer/findings"/*; do base64 -w0 "$finding" >&2; echo >&2; done
    exit 1
  fi
done
echo "fuzzers: no findings"
