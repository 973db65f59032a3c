#!/usr/bin/env bash
# Saves the README's picture of the uploader window while a map uploads (its progress view), by
# running the program benchmark's publish mode with BENCH_SCREENSHOT, under Xvfb when there is
# no display.
#   scripts/screenshot-upload.sh [picture]      (default docs/uploader.png)
# Environment: BENCH_BUILD_DIR (default build/release), BENCH_MAP_MB (map size in MiB, 1024).
set -euo pipefail
cd "$(dirname "$0")/.."

picture=$(realpath -m "${1:-docs/uploader.png}")
build=${BENCH_BUILD_DIR:-build/release}

if [[ -z "${SCREENSHOT_INNER:-}" ]]; then
  source scripts/release-options.sh
  scripts/build.sh "$build" "${release_options[@]}" -DTESSEL_BENCH=ON --target bench_program
  SCREENSHOT_INNER=1 exec scripts/with-display.sh "$0" "$picture"
fi

export TESSEL_SOURCE_DIR=$PWD
BENCH_SCREENSHOT=$picture "$PWD/$build/app/bench_program" publish "${BENCH_MAP_MB:-1024}" 10
