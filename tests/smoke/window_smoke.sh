#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window to be
# mapped, checks what it asks of the window manager (no maximise, the class
# the desktop entry names) and saves a screenshot of it. With SCALE set, the
# window is drawn at that scale factor (QT_SCALE_FACTOR).
# Usage: [SCALE=1.5] window_smoke.sh PROGRAM GRAB_SCREEN OUTPUT.png
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$1
grab=$2
output=$3

if [[ -n "${SCALE:-}" ]]; then
  export QT_SCALE_FACTOR=$SCALE SCREEN_SIZE=1600x800
fi
"$here/with_window.sh" "$program" '
  xprop -id "$window" WM_CLASS | grep -q "\"ipsubnet\"$"
  ! xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE
  xdotool windowmove "$window" 0 0 >/dev/null 2>&1 || true
  # The window is mapped; let it finish painting before the capture.
  for _ in 1 2 3 4 5; do xdotool getwindowname "$window" >/dev/null; done
  "$1" "$2"
  kill -0 "$pid" # still running after start-up
' "$grab" "$output"

size=$(stat -c %s "$output")
echo "screenshot: $output ($size bytes)"
test "$size" -gt 10000
