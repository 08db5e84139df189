#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window to be
# mapped and saves a screenshot of it.
# Usage: window_smoke.sh PROGRAM GRAB_SCREEN OUTPUT.png
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$1
grab=$2
output=$3

"$here/with_window.sh" "$program" '
  xdotool windowmove --sync "$window" 0 0 >/dev/null 2>&1 || true
  # The window is mapped; let it finish painting before the capture.
  for _ in 1 2 3 4 5; do xdotool getwindowname "$window" >/dev/null; done
  "$1" "$2"
  kill -0 "$pid" # still running after start-up
' "$grab" "$output"

size=$(stat -c %s "$output")
echo "screenshot: $output ($size bytes)"
test "$size" -gt 10000
