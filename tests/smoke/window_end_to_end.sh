#!/usr/bin/env bash
# Drives the real program on a virtual X display with real input events:
# types an address octet, steps the prefix with the up-down arrows, clicks
# "计算" and "导出列表", checks the exported file's bytes and that the
# desktop was asked to open it, then opens and closes the note box.
# Usage: window_end_to_end.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Stands in for the desktop's opener and records what it was asked to open.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<'OPENER'
#!/bin/sh
echo "$@" >>"$OPENED_LOG"
OPENER
chmod +x "$work/bin/xdg-open"

export OPENED_LOG="$work/opened.log" PATH="$work/bin:$PATH"
cd "$work"
"$here/with_window.sh" "$program" '
  click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; }
  click 297 85                         # edtIPBit4
  xdotool key --window "$window" End BackSpace 7 7
  click 412 78                         # the up arrow of UpDown1, twice
  click 412 78
  click 456 85                         # 计算
  click 792 120                        # 导出列表
  for _ in $(seq 50); do [ -s ipList.txt ] && [ -s "$OPENED_LOG" ] && break; sleep 0.1; done

  click 474 156                        # 注
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "^提示$" | head -n 1)
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool key Return
  for _ in $(seq 50); do xdotool search --onlyvisible --name "^提示$" >/dev/null || break; sleep 0.1; done
  ! xdotool search --onlyvisible --name "^提示$" >/dev/null
  kill -0 "$pid"
'

"$program" 192.168.1.77/26 --export expected.txt >/dev/null
cmp ipList.txt expected.txt
head -c 60 ipList.txt | grep -q "^192.168.1.64|192.168.1.65|192.168.1.126|192.168.1.127"
grep -q "/ipList.txt$" opened.log
echo "end-to-end: $(wc -l <ipList.txt) rows exported and opened"
