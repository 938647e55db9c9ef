#!/usr/bin/env bash
# Inside the virtual X server: starts the program from its folder, waits for its main
# window, takes the screenshot, then clicks Resume, Start and, once the loom has its pick,
# takes a second screenshot ("-weaving") and clicks Stop and Quit. Button centres are in
# pixels from the main window's top-left corner.
#
#   xvfb_session.sh APPLICATION_FOLDER SCREENSHOT.png
set -euo pipefail
work=$1
shot=$2
. "$(dirname "$0")/main_window.sh"
cd "$work"
./tissage >"$work/tissage.log" 2>&1 &
pid=$!
fail() {
  echo "xvfb_session: $1"
  describe_windows
  echo "--- the program's output:"
  cat "$work/tissage.log"
  kill "$pid" 2>/dev/null || true
  exit 1
}
wait_for_main_window || fail "no main window"
sleep 1
import -window root "$shot"
click() {
  xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
  sleep 0.5
}
click 270 589 # Resume (button 3)
click 69 544  # Start (button 10)
for _ in $(seq 400); do grep -q "^pick" "$work/loom.log" && break; sleep 0.05; done
grep -q "^pick" "$work/loom.log" || fail "the loom received no pick"
sleep 0.5
import -window root "${shot%.png}-weaving.png"
click 183 544 # Stop (button 9)
click 677 34  # Quit (button 0)
for _ in $(seq 400); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit"
wait "$pid" || fail "the program ended with status $?"
