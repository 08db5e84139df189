#!/usr/bin/env bash
# Cross-compiles the code that has no Qt in it (address/, controls/,
# window/, cli/) for 64-bit Windows with Debian's mingw-w64 compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64 >/dev/null
cmake -S . -B build/mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DIPSUBNET_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Release -DIPSUBNET_BUILD_QT=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/mingw
echo "windows cross-build: address, controls, window and cli compile"
