# Sourced by the test command and scripts/check-packages.sh, not run.
#
# Starts a program built against the SDK with no Steam client: it must show the "Could not
# initialize steam" box (answered automatically, see TESSEL_UNATTENDED in
# platform/os/MessageBox.h) and exit with status 1.
#   expect_no_steam_client <log file> <command...>
tessel_with_display=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/with-display.sh
expect_no_steam_client() {
  local log=$1 status=0
  shift
  TESSEL_UNATTENDED=1 timeout 120 "$tessel_with_display" "$@" >"$log" 2>&1 || status=$?
  local expected="[Error] Could not initialize steam.  Make sure the steam client is running."
  if [[ $status -ne 1 ]] || ! grep -qxF "$expected" "$log"; then
    cat "$log"
    echo "The SDK build without a Steam client: expected status 1 and the box \"$expected\", got status $status"
    return 1
  fi
  echo "Without a Steam client the SDK build showed the box and exited with status 1"
}
