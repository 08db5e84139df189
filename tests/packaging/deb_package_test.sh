#!/usr/bin/env bash
# Checks the Debian package that `make package` built in BUILD_DIR (default
# build/release) with lintian, installs it into this machine, checks the
# installed programs, manual page, completion, desktop file and metainfo, and
# removes it again. Needs root (or sudo): CI runs it after the tests.
# Usage: tests/packaging/deb_package_test.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh desktop-file-utils appstream dpkg-dev lintian man-db bash-completion >/dev/null
sudo_cmd=()
((EUID == 0)) || sudo_cmd=(sudo)

build=${1:-build/release}
package=$(ls "$build"/ipsubnet_*.deb)
echo "package: $package"
dpkg-deb --field "$package" Depends
# Errors fail the test; warnings and notes are shown.
lintian --tag-display-limit 0 "$package" 2>&1 | tee "$build/lintian.log" | grep -v '^running with root'
! grep -q '^E:' "$build/lintian.log"

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$(realpath "$package")" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq ipsubnet >/dev/null || true' EXIT

/usr/bin/ipsubnet --version
/usr/bin/ipsubnet 10.1.2.3/8 --json | grep -q '"broadcast":"10.255.255.255"'
/usr/bin/ipsubnet --help | grep -q '^用法：ipsubnet'
test -x /usr/bin/ipsubnet-window
# The manual page and the completion of the options.
man -w ipsubnet >/dev/null
man ipsubnet 2>/dev/null | grep -q -- '--subnets'
completed=$(bash -c 'source /usr/share/bash-completion/completions/ipsubnet
  COMP_WORDS=(ipsubnet --su); COMP_CWORD=1; _ipsubnet; echo "${COMPREPLY[*]}"')
test "$completed" = "--subnets"
desktop-file-validate /usr/share/applications/org.ipsubnet.Calculator.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.ipsubnet.Calculator.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/ipsubnet.svg

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq ipsubnet >/dev/null
trap - EXIT
! test -e /usr/bin/ipsubnet
echo "package: installs, runs and removes cleanly"
