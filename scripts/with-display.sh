#!/usr/bin/env bash
# Runs a command with an X display: the current one, or a private Xvfb server when there is none.
# The server runs with -noreset: by default Xvfb resets when its last client disconnects and
# refuses connections meanwhile, so a window test starting just then could not open the display.
set -euo pipefail
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
