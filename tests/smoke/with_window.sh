#!/usr/bin/env bash
# Starts PROGRAM on a virtual X display, waits until its window is mapped and
# runs the bash code STEPS with $window and $pid set and the further ARGs as
# $1, $2, ...; the program is ended afterwards. Fails when no window appears
# or when STEPS fail.
# Usage: with_window.sh PROGRAM STEPS [ARG...]
set -euo pipefail
program=$1
steps=$2
shift 2

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1100x560x24" bash -c '
  set -euo pipefail
  program=$1
  steps=$2
  shift 2
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "IP子网计算器" | head -n 1)
  eval "$steps"
' bash "$program" "$steps" "$@"
