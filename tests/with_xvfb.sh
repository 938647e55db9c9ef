#!/usr/bin/env bash
# Runs a command under a virtual X server of its own.
#
#   tests/with_xvfb.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
#
# The server chooses a free display itself and writes its number once it accepts
# connections (-displayfd), so runs started together, from one build or from several,
# never share a display, and nothing races for a lock file the way "xvfb-run -a" does.
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = "-s" ]; then
  screen=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "with_xvfb: no command"; exit 2; }
command -v Xvfb >/dev/null || { echo "with_xvfb: Xvfb is missing (scripts/setup-debian.sh)"; exit 1; }

state=$(mktemp -d /tmp/tissage-x-XXXXXX)
xvfb_pid=""
stop_server() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$state"
}
trap stop_server EXIT

# -noreset: by default the server resets each time its last client leaves, and the reset drops every
# connection still being set up. A script that looks for the program's window with xdotool while
# the program starts made the server reset whenever one xdotool, the only client set up so far,
# left just as the program connected: the program then "could not connect to display". A reset
# also answers no new client any more where the socket file is gone, which a server that had the
# same number removes as it ends if this one took the number just then.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$state/display" 2>"$state/xvfb.log" &
xvfb_pid=$!
display=""
for _ in $(seq 400); do
  # The number is written whole, followed by a newline, when the server is ready.
  if grep -q . "$state/display" 2>/dev/null && [ "$(tail -c1 "$state/display" | od -An -c | tr -d ' ')" = '\n' ]; then
    display=$(tr -d '\n' <"$state/display")
    break
  fi
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$display" ] || { echo "with_xvfb: the virtual X server did not start"; cat "$state/xvfb.log"; exit 1; }

export DISPLAY=":$display"
unset XAUTHORITY
# No desktop bus to look for. With a display and no bus named, libdbus launches a session bus
# the first time a program asks for one (Qt's accessibility layer does, when a label's text is
# set): it forks the threaded program to do so, and under the sanitizers that child once hung
# the start-up. This address names a socket that is not there, so the question fails at once,
# and a bus of the desktop the tests are started from is never reached either.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$state/no-session-bus"
status=0
"$@" || status=$?
exit "$status"
