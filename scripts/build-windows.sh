#!/usr/bin/env bash
# Cross-builds the program, its tests and benchmarks for 64-bit Windows with mingw-w64:
#   scripts/build-windows.sh [<dir>] [cmake options...] [--target <target>...]
# into build/windows unless another folder is given first. The Windows libraries come from
# scripts/windows-deps.sh (built once, then kept outside the clone).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/windows
if (($#)) && [[ "$1" != -* ]]; then
  dir=$1
  shift
fi
deps=$(scripts/windows-deps.sh | tail -n 1)
source scripts/release-options.sh
exec scripts/build.sh "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTESSEL_WINDOWS_DEPS="$deps" \
  "${release_options[@]}" "$@"
