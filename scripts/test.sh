#!/usr/bin/env bash
# The test command: installs what is missing, checks format and layering, builds with warnings
# as errors, runs every test with ctest and clang-tidy's checks, then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Steam stand-in's tests under
# ThreadSanitizer, the program built against the Steamworks SDK when one is beside the repository,
# the Debian packages built, installed and used, the Windows build's tests under Wine, its zip and
# installer installed and run under Wine, and each fuzz target for a short bounded time.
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
source scripts/expect-no-steam-client.sh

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

# The Debian packages built, checked (desktop entry, AppStream metadata, lintian), installed, used
# from another folder and removed again (scripts/check-packages.sh).
stage "Packages"
scripts/check-packages.sh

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

# The zip and the installer (scripts/package-windows.sh) of the local-Workshop flavour, and of the
# players' flavour from the SDK build above when there is one; each installed, run, installed again
# and uninstalled under Wine in a fresh prefix (scripts/check-windows-installer.sh).
stage "Windows packages under Wine"
scripts/package-windows.sh
package_check=()
if [[ -d "$sdk" ]]; then
  scripts/package-windows.sh --sdk "$sdk"
  package_check=(--sdk "$sdk")
fi
scripts/check-windows-installer.sh "${package_check[@]}"

stage "Fuzz targets, briefly"
scripts/fuzz.sh "${TESSEL_FUZZ_SECONDS:-15}"
echo "== Done in ${SECONDS}s"
