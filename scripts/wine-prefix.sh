#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in (once; later calls only
# print its path): 64-bit, Wine's own fonts (Tahoma among them) in
# C:\windows\Fonts, and Chinese text drawn with WenQuanYi Micro Hei where
# Windows would use SimSun or Microsoft YaHei, also inside Tahoma.
# Usage: scripts/wine-prefix.sh [PREFIX]   (default build/wine-prefix)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh wine wine64 fonts-wine fonts-wqy-microhei >/dev/null
prefix=$(realpath -m "${1:-build/wine-prefix}")
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f "$prefix/.ipsubnet-ready" ]]; then
  rm -rf "$prefix"
  wine wineboot --init >/dev/null 2>&1
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
  replacements='HKCU\Software\Wine\Fonts\Replacements'
  for font in "SimSun" "Microsoft YaHei" "Microsoft YaHei UI"; do
    wine reg add "$replacements" /v "$font" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
  done
  link='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
  for font in "Tahoma" "Tahoma Bold"; do
    wine reg add "$link" /v "$font" /t REG_MULTI_SZ /d "wqy-microhei.ttc,WenQuanYi Micro Hei" /f \
      >/dev/null 2>&1
  done
  wineserver -w
  touch "$prefix/.ipsubnet-ready"
fi
echo "$prefix"
