#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every source unit of the program, its libraries and the
# stand-in (tests, benchmarks and fuzz targets are left out), and fails on any finding.
# scripts/check-tidy.sh <build dir with compile_commands.json>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-tidy.sh <build dir>}
mapfile -t units < <(git ls-files 'app/*.cpp' 'engine/*.cpp' 'platform/*.cpp' 'uploader/*.cpp' 'wx/*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! printf '%s\n' "${units[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>/dev/null; then
  grep -E 'error:|warning:' "$log" | sort -u
  echo "Tidy: findings above."
  exit 1
fi
echo "Tidy: ${#units[@]} source units, no findings."
