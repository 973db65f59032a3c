#!/usr/bin/env bash
# The run command: installs what is missing, builds, sets up the local Workshop's default account
# when there is none, and starts the uploader from the repository root (which holds xrc/ and def/).
# Without a display the uploader runs under Xvfb for a few seconds, a screenshot of its window is
# saved to build/screenshot.png, and it is asked to quit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/release-options.sh
scripts/build.sh build/release "${release_options[@]}" --target brix-workshop-uploader brix-steam
build/release/platform/steam/brix-steam ensure-default

if [[ -n "${DISPLAY:-}" ]]; then
  exec build/release/app/brix-workshop-uploader "$@"
fi

screenshot=build/screenshot.png
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  build/release/app/brix-workshop-uploader "$@" &
  program=$!
  sleep "${TESSEL_SCREENSHOT_DELAY:-5}"
  import -window root "'"$screenshot"'"
  kill -TERM "$program"
  wait "$program"
' run "$@"
echo "No display: the uploader ran under Xvfb; its window is in $screenshot"
