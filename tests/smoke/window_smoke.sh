#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window to be
# mapped and saves a screenshot of it.
# Usage: window_smoke.sh PROGRAM GRAB_SCREEN OUTPUT.png
set -euo pipefail
program=$1
grab=$2
output=$3

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1100x560x24" bash -c '
  set -euo pipefail
  "$1" &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "IP子网计算器" | head -n 1)
  xdotool windowmove --sync "$window" 0 0 >/dev/null 2>&1 || true
  # The window is mapped; let it finish painting before the capture.
  for _ in 1 2 3 4 5; do xdotool getwindowname "$window" >/dev/null; done
  "$2" "$3"
  kill -0 "$pid" # still running after start-up
' bash "$program" "$grab" "$output"

size=$(stat -c %s "$output")
echo "screenshot: $output ($size bytes)"
test "$size" -gt 10000
