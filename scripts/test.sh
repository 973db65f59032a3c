#!/usr/bin/env bash
# The test command: installs what is missing, checks format and layering, builds with warnings
# as errors, runs every test with ctest and clang-tidy's checks, then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Steam stand-in's tests under
# ThreadSanitizer, the program built against the Steamworks SDK when one is beside the repository,
# the Windows build's tests under Wine, and each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The release tree's options and line tables (lines_only, also for the SDK build); the sanitizer
# builds keep line tables at -O1.
source scripts/release-options.sh
sanitized=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")

# Each stage's heading says how long the command has run so far, so the time of every stage can be
# read off the output.
stage() { echo "== $1 (at ${SECONDS}s)"; }

stage "Format and layers"
scripts/check-format.sh
scripts/check-layers.py

# Every test runs once: a test that fails has failed.
stage "Build and test"
scripts/build.sh build/release "${release_options[@]}"
scripts/with-display.sh ctest --test-dir build/release --output-on-failure -j"$(nproc)" --timeout 300

stage "clang-tidy"
scripts/check-tidy.sh build/release

stage "Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build/sanitize -DTESSEL_SANITIZE=ON -DTESSEL_BENCH=OFF -DTESSEL_WERROR=ON "${sanitized[@]}"
scripts/with-display.sh ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" --timeout 600

# Only the Steam stand-in's tests: the layer with threads of its own (the upload worker) and
# processes sharing a store.
stage "Build and test the Steam stand-in under ThreadSanitizer"
scripts/build.sh build/tsan -DTESSEL_TSAN=ON -DTESSEL_BENCH=OFF -DTESSEL_WERROR=ON "${sanitized[@]}" \
  --target steam_api_test steam_test_peer
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" build/tsan/platform/steam/steam_api_test

# ---- The program against the real Steamworks SDK ------------------------------------------------
# When an unpacked SDK is beside the repository (../shared/steamworks-sdk), the program is built
# against it in build/sdk (the program and the check of the stand-in's headers against the SDK's
# steam_api.json only), the check runs, and the program starts once with no Steam client: it must
# show the "Could not initialize steam" box (answered automatically, see TESSEL_UNATTENDED in
# platform/os/MessageBox.h) and exit with status 1. A fresh HOME keeps any Steam installed for
# the user out of it.
# Starts a program built against the SDK with no Steam client: it must show the "Could not
# initialize steam" box (answered automatically, see TESSEL_UNATTENDED in platform/os/MessageBox.h)
# and exit with status 1.
#   expect_no_steam_client <log file> <command...>
expect_no_steam_client() {
  local log=$1 status=0
  shift
  TESSEL_UNATTENDED=1 timeout 120 scripts/with-display.sh "$@" >"$log" 2>&1 || status=$?
  local expected="[Error] Could not initialize steam.  Make sure the steam client is running."
  if [[ $status -ne 1 ]] || ! grep -qxF "$expected" "$log"; then
    cat "$log"
    echo "The SDK build without a Steam client: expected status 1 and the box \"$expected\", got status $status"
    exit 1
  fi
  echo "Without a Steam client the SDK build showed the box and exited with status 1"
}

stage "Build against the Steamworks SDK"
sdk="$(cd .. && pwd)/shared/steamworks-sdk"
if [[ -d "$sdk" ]]; then
  scripts/build.sh build/sdk "${lines_only[@]}" -DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF -DTESSEL_WERROR=ON \
    -DTESSEL_STEAMWORKS_SDK="$sdk" --target brix-workshop-uploader steam_sdk_drift_test
  build/sdk/platform/steam/steam_sdk_drift_test
  home=$(mktemp -d)
  HOME="$home" expect_no_steam_client build/sdk/start.log build/sdk/app/brix-workshop-uploader
  rm -rf "$home"
else
  echo "Skipped: no Steamworks SDK at $sdk (the program was built against the stand-in only)"
fi
# ---- End of the Steamworks SDK section -----------------------------------------------------------

# The same sources built for 64-bit Windows with mingw-w64, and every test executable run under
# Wine (scripts/run-windows-test.sh: once, or the window tests one process per test case) in a
# fresh private prefix, which a wine server kept running for the whole stage spares each process
# the prefix's start.
stage "Build for Windows and test under Wine"
scripts/build-windows.sh build/windows
scripts/check-tidy.sh build/windows
export WINEPREFIX=$PWD/build/windows/wine-prefix WINEDEBUG=-all
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
# The prefix's registry is written when its wine server ends.
wineserver -w
wineserver -p
status=0
scripts/with-display.sh ctest --test-dir build/windows --output-on-failure -j"$(nproc)" --timeout 600 || status=$?
# Wine's own processes keep the display they started on: a later start on another display needs a
# fresh server.
wineserver -k || true
grep -h '^windows-test: ' build/windows/Testing/Temporary/LastTest.log || true
((status == 0))
# The program for Windows against the SDK (steam_api64.dll beside it), started without Steam.
if [[ -d "$sdk" ]]; then
  scripts/build-windows.sh build/windows-sdk -DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF -DTESSEL_STEAMWORKS_SDK="$sdk" \
    --target brix-workshop-uploader
  expect_no_steam_client build/windows-sdk/start.log "$(command -v wine)" build/windows-sdk/app/brix-workshop-uploader.exe
  wineserver -k || true
fi
unset WINEPREFIX

stage "Fuzz targets, briefly"
scripts/fuzz.sh "${TESSEL_FUZZ_SECONDS:-15}"
echo "== Done in ${SECONDS}s"
