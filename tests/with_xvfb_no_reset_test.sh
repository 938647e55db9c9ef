#!/usr/bin/env bash
# The virtual X server of tests/with_xvfb.sh goes on as it is when its last client leaves. By
# default an X server resets then, and the reset drops the connections still being set up: a
# program started while a script looks for its window with xdotool could not connect whenever one
# xdotool, the only client set up so far, left just as the program connected. A reset also takes
# away what the clients left on the root window: a name given to it by a client that has gone must
# still be there, a moment later and again after that.
#
#   tests/with_xvfb_no_reset_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v xdotool >/dev/null || { echo "with_xvfb_no_reset_test: xdotool is missing (scripts/setup-debian.sh)"; exit 1; }
"$here/with_xvfb.sh" bash -c '
  read -r root < <(xdotool search --maxdepth 0 --name "")
  [ -n "$root" ] || { echo "no root window"; exit 1; }
  xdotool set_window --name tissage-mark "$root"
  for look in 1 2 3; do
    sleep 0.2
    name=$(xdotool getwindowname "$root" 2>&1) || { echo "look $look: the server dropped a client: $name"; exit 1; }
    [ "$name" = tissage-mark ] || { echo "look $look: the server was reset once its last client left (root named \"$name\")"; exit 1; }
  done
' || { echo "with_xvfb_no_reset_test: failed"; exit 1; }
echo "with_xvfb_no_reset_test: the server goes on as it is without clients"
