#!/usr/bin/env bash
# Drives the real program on a virtual X display with real input events:
# types an address octet, steps the prefix with the up-down arrows, clicks
# "计算" and "导出列表", checks the exported file's bytes against the
# expected file and that the desktop was asked to open it, opens and closes
# the note box, then lists 16777216 subnets, starts exporting them and
# closes the window: the export is cancelled, the earlier file stays, no
# temporary file is left and the editor is not started again.
# Usage: window_end_to_end.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
expected=$here/../expected/window-export-192.168.1.77-26.txt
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
  cp ipList.txt first-export.txt

  click 709 120                        # edtSubCount
  xdotool key --window "$window" End BackSpace BackSpace 1 6 7 7 7 2 1 6
  click 584 120                        # 显示当前地址指定数量子网地址
  click 792 120                        # 导出列表: 16777216 rows
  timeout 10 xdotool search --sync --onlyvisible --name "^正在导出" >/dev/null
  wmctrl -i -c "$window"               # closing the window cancels the export
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$pid" 2>/dev/null
'

cmp first-export.txt "$expected"
cmp ipList.txt "$expected"
test "$(ls -A | grep -c -v -E "^(bin|opened.log|ipList.txt|first-export.txt)$")" = 0
test "$(wc -l <opened.log)" = 1
grep -q "/ipList.txt$" opened.log
echo "end-to-end: $(wc -l <ipList.txt) rows exported and opened; the large export was cancelled"
