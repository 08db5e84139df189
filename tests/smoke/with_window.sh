#!/usr/bin/env bash
# Starts PROGRAM on a virtual X display with a window manager (openbox),
# waits until its window is mapped and runs the bash code STEPS with $window
# and $pid set and the further ARGs as $1, $2, ...; the program is ended
# afterwards. Fails when no window appears or when STEPS fail. SCREEN_SIZE
# sets the display's size (default 1100x560).
# Usage: with_window.sh PROGRAM STEPS [ARG...]
set -euo pipefail
program=$1
steps=$2
shift 2

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 ${SCREEN_SIZE:-1100x560}x24" bash -c '
  set -euo pipefail
  [[ -n "${TRACE:-}" ]] && set -x
  program=$1
  steps=$2
  shift 2
  openbox >/dev/null 2>&1 &
  manager=$!
  trap "kill $manager 2>/dev/null || true" EXIT
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
  "$program" &
  pid=$!
  trap "kill $pid $manager 2>/dev/null || true" EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "IP子网计算器" | head -n 1)
  eval "$steps"
' bash "$program" "$steps" "$@"
