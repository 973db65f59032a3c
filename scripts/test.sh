#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test with ctest,
# then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

echo "== Build and test"
scripts/build.sh build/release
scripts/with-display.sh ctest --test-dir build/release --output-on-failure -j"$(nproc)" --timeout 300

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build/sanitize -DTESSEL_SANITIZE=ON -DTESSEL_BENCH=OFF
scripts/with-display.sh ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" --timeout 600

echo "== Fuzz targets, briefly"
scripts/fuzz.sh "${TESSEL_FUZZ_SECONDS:-15}"
