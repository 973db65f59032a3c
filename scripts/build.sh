#!/usr/bin/env bash
# Configures and builds one build directory:
#   scripts/build.sh <dir> [cmake options...] [--target <target>...]
# Builds everything, or only the targets after --target. Compiles through ccache when it is
# installed, so rebuilding several build directories of the same tree is quick.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
options=()
while (($#)) && [[ "$1" != "--target" ]]; do
  options+=("$1"); shift
done
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths inside the clone are hashed relative to it, so that clones elsewhere (a CI clone, a
  # second worktree) share the cached results.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "$@"
