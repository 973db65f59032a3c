#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every source unit of the program, its libraries and the
# stand-in (tests, benchmarks and fuzz targets are left out), and fails on any finding.
# scripts/check-tidy.sh <build dir with compile_commands.json>
# A Linux build checks every unit but the Windows ones (the windows/ folders and *Win32 classes); a Windows build
# (scripts/build-windows.sh) checks those, with mingw-w64's C++ library headers.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-tidy.sh <build dir>}
sources=('app/*.cpp' 'engine/*.cpp' 'platform/*.cpp' 'uploader/*.cpp' 'wx/*.cpp')
extra=()
if grep -q '^TESSEL_WINDOWS_DEPS:' "$build/CMakeCache.txt"; then
  mapfile -t units < <(git ls-files "${sources[@]}" | grep -E '/windows/|Win32')
  # The compiler of cmake/mingw-w64.cmake.
  library=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")/include/c++
  for folder in "$library" "$library/x86_64-w64-mingw32" "$library/backward"; do
    extra+=("--extra-arg=-isystem$folder")
  done
else
  mapfile -t units < <(git ls-files "${sources[@]}" | grep -vE '/windows/|Win32')
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! printf '%s\n' "${units[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet "${extra[@]}" >"$log" 2>/dev/null; then
  grep -E 'error:|warning:' "$log" | sort -u
  echo "Tidy: findings above."
  exit 1
fi
echo "Tidy: ${#units[@]} source units, no findings."
