#!/usr/bin/env bash
# Runs a program that draws through OpenGL in an X display: the one named by
# $DISPLAY when there is one, else a virtual display started for it with
# xvfb-run (Mesa draws there in software, no graphics card needed). Without
# either it fails and says what is missing: a test that cannot draw must not
# pass unseen.
set -euo pipefail
export SDL_VIDEODRIVER=x11
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "with-display.sh: no X display (\$DISPLAY is empty) and no xvfb-run to start one." >&2
  echo "Install Debian's xvfb, xauth and libgl1-mesa-dri (tools/install-deps.sh does) or run under a display." >&2
  exit 1
fi
# A screen taller than the canvas's window, in full colour.
exec xvfb-run -a -s "-screen 0 1024x1600x24 -nolisten tcp" "$@"
