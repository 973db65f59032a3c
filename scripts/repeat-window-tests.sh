#!/usr/bin/env bash
# Runs the window tests N times in a row (20 when not given), two at a time as the test command
# runs them, on one display, and counts the failures: a window test that fails once in twenty
# runs is a fault to find, not noise.
#   scripts/repeat-window-tests.sh [N]
# Builds build/release first (only the window test executables and what they need). Each run's
# failed tests are listed; the last line is "window suite: N runs, F failures", F counting failed
# tests over all runs.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/repeat-window-tests.sh [runs]" >&2; exit 2; }

executables=(tessel_wx_test tests_uploader_tool tests_uploader_window tests_program tessel_app_manager_test)
source scripts/release-options.sh
scripts/build.sh build/release "${release_options[@]}" --target "${executables[@]}"

# Every test carries its executable's name as its label (tessel_add_test).
labels="^($(IFS='|'; echo "${executables[*]}"))\$"
export TESSEL_REPEAT_RUNS=$runs TESSEL_REPEAT_LABELS=$labels
# One display for all runs, as the test command has.
scripts/with-display.sh bash -c '
  failures=0
  for ((run = 1; run <= TESSEL_REPEAT_RUNS; ++run)); do
    log=build/release/Testing/window-run.log
    ctest --test-dir build/release -L "$TESSEL_REPEAT_LABELS" -j2 --timeout 300 --output-on-failure >"$log" 2>&1 || true
    failed=$(grep -cE "^[[:space:]]*[0-9]+ - .* \((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception|Not Run)\)" "$log" || true)
    total=$(grep -oE "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | grep -oE "[0-9]+$" || echo 0)
    if ! grep -qE "tests passed, [0-9]+ tests failed out of" "$log"; then
      tail -n 30 "$log"
      echo "run $run: ctest did not finish"
      failed=$((failed > 0 ? failed : 1))
    fi
    echo "run $run: $total tests, $failed failed"
    grep -E "^[[:space:]]*[0-9]+ - .* \(" "$log" | sed "s/^/  /" || true
    failures=$((failures + failed))
  done
  echo "window suite: $TESSEL_REPEAT_RUNS runs, $failures failures"
  ((failures == 0))
'
