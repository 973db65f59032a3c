#!/usr/bin/env bash
# The run command: installs what is missing, builds, and starts the uploader from the
# repository root (which holds xrc/ and def/). Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build/release
exec scripts/with-display.sh build/release/brix-workshop-uploader "$@"
