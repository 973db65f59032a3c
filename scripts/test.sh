#!/usr/bin/env bash
# The test command: installs what is missing, checks format and layering, builds with warnings
# as errors, and runs every test with ctest, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

echo "== Format and layers"
scripts/check-format.sh
scripts/check-layers.py

# A test that fails is run once more before it counts as failed: a window test's process now and
# then cannot open the private X display at start-up, which says nothing about the code.
echo "== Build and test"
scripts/build.sh build/release -DTESSEL_WERROR=ON
scripts/with-display.sh ctest --test-dir build/release --output-on-failure -j"$(nproc)" --timeout 300 --repeat until-pass:2

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build/sanitize -DTESSEL_SANITIZE=ON -DTESSEL_BENCH=OFF -DTESSEL_WERROR=ON
scripts/with-display.sh ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" --timeout 600 --repeat until-pass:2

echo "== Fuzz targets, briefly"
scripts/fuzz.sh "${TESSEL_FUZZ_SECONDS:-15}"
