#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those
# that are missing: when everything is present this costs one dpkg query.
# Further package names given as arguments are installed the same way.
set -euo pipefail

packages=(
  cmake ninja-build g++ make
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev libqt6svg6   # libqt6svg6 draws the SVG window icon
  qt6-translations-l10n     # Qt's own texts (确定, 取消, the context menu) in Chinese
  fonts-wqy-microhei   # CJK glyphs for the Chinese captions
  xvfb xauth xdotool   # a display and real input events for the window smoke test
  openbox wmctrl x11-utils  # a window manager, its close request, and xprop
  xdg-utils            # lets Qt hand the export file to the desktop's editor
  scdoc                # builds the manual page
  locales              # a German locale shows that numbers ignore the process locale
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

sudo_cmd=()
((EUID == 0)) || sudo_cmd=(sudo)
if ((${#missing[@]} > 0)); then
  echo "Installing missing packages: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale test needs a locale with a decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
