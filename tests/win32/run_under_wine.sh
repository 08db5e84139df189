#!/usr/bin/env bash
# Runs the Windows programs under Wine on a virtual X display:
#  1. the Win32 view's own tests (win32_view_tests.exe);
#  2. the console command line: its output equals the expected files the
#     Linux command line is tested against, byte for byte, with the same
#     exit statuses;
#  3. the window end to end, driven with xdotool like the Qt one: an octet
#     typed, the prefix stepped twice, 计算, 导出列表; the file written
#     equals the Linux export of the same input, and the editor opens it; a
#     screenshot after 计算 is saved to WINDOWS_BUILD/window-wine.png.
# Usage: run_under_wine.sh WINDOWS_BUILD GRAB_SCREEN
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(realpath "$here/../..")
build=$(realpath "$1")
grab=$(realpath "$2")
expected=$root/tests/expected

export WINEPREFIX
WINEPREFIX=$("$root/scripts/wine-prefix.sh" "$build/wine-prefix")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

echo "== the Win32 view's tests"
xvfb-run -a -s "-screen 0 1100x560x24" bash -c 'wine "$1"; status=$?; wineserver -k; exit $status' \
  bash "$build/win32_view_tests.exe"

echo "== the console command line against the expected files"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() {
  local status=$1 file=$2
  shift 2
  local actual=0
  wine "$build/ipsubnet.exe" "$@" >"$work/out" 2>"$work/err" || actual=$?
  if [[ $actual != "$status" ]]; then
    echo "ipsubnet.exe $*: status $actual, not $status" >&2
    cat "$work/err" >&2
    return 1
  fi
  if [[ -n $file ]]; then
    cmp "$work/out" "$expected/$file"
  fi
  echo "ipsubnet.exe $*: status $status${file:+, output equals $file}"
}
check 0 calculate.json 10.1.2.3/8 --json
check 0 calculate-list.txt 192.168.1.77/26 --rows 2 --list
check 0 hosts-500.txt --hosts 500
check 0 subnets-16.txt 172.16.0.0 --subnets 16 --list --rows 3
check 0 default-export.txt --export -
check 1 mask-failure.json --mask 255.0.255.0 --json
check 2 "" --bogus
wineserver -k

echo "== the window end to end"
mkdir "$work/export"
cd "$work/export"
xvfb-run -a -s "-screen 0 1100x560x24" bash -c '
  set -euo pipefail
  program=$1
  grab=$2
  shot=$3
  wine explorer /desktop=ipsubnet,1100x520 "$program" &
  trap "wineserver -k" EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^IP子网计算器$" | head -n 1)
  # Client coordinates: the frame is drawn by Wine around the 999x455 client area.
  read -r width height < <(xwininfo -id "$window" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w, h}")
  border=$(((width - 999) / 2))
  caption=$((height - 455 - border))
  click() { xdotool mousemove --sync --window "$window" $(($1 + border)) $(($2 + caption)) click 1; sleep 0.2; }
  click 297 85                         # edtIPBit4
  xdotool key End BackSpace 7 7
  click 412 78                         # the up arrow of UpDown1, twice
  click 412 78
  click 456 85                         # 计算
  sleep 1
  "$grab" "$shot"
  click 792 120                        # 导出列表
  for _ in $(seq 100); do [ -s ipList.txt ] && break; sleep 0.1; done
  # The editor (Wine'"'"'s notepad from the system folder) opens the file.
  timeout 30 xdotool search --sync --onlyvisible --name "ipList" >/dev/null
' bash "$build/ipsubnet-window.exe" "$grab" "$build/window-wine.png"
cmp ipList.txt "$expected/window-export-192.168.1.77-26.txt"
echo "window under Wine: $(wc -l <ipList.txt) rows exported, opened in notepad; screenshot $build/window-wine.png"
